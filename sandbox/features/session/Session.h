#pragma once

#include "sandbox/core/Records.h"

namespace sandbox {

// Records that the client asks for once, after the login. The features that change them send their own pushes.
inline constexpr Record<SkillInfoList> kSkills{"skills"};
inline constexpr Record<FashionInfoList> kFashions{"fashions"};
inline constexpr Record<Int32Array> kFinishedMissions{"finished_missions"};
inline constexpr Record<NotifyInfoList> kNotifications{"notifications"};
inline constexpr Record<PromotionList> kPromotions{"promotions"};
inline constexpr Record<FriendInfoList> kFriends{"friends"};
/// The city asks for it at each entry, once the player has a factory.
inline constexpr Record<FactoryInfo> kFactory{"factory"};

}  // namespace sandbox
