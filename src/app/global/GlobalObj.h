#pragma once

#include <memory>
#include <utility>

#include "app/Prelude.h"
#include "app/global/StateHooks.h"

namespace korvane {

class ActivityManager;
class CarrierManager;
class ChatManager;
class CommManager;
class DialogManager;
class EquipManager;
class FactoryManager;
class FashionManager;
class FriendManager;
class GlobalListen;
class GuideManager;
class HeroManager;
class ItemManager;
class LeagueManager;
class MailManager;
class MissionManager;
class NotifyManager;
class OrderManager;
class PassManager;
class PetManager;
class PlayerManager;
class RedManager;
class SkillManager;
class WeaponManager;

/// The state of one session, a manager to each domain. A screen reaches a manager through the accessor that its header
/// declares beside it, `state::player().level()`, and includes only that header; this one is for the code that makes,
/// fills and checks the registry. A registry is never cleared: each good login makes a new one, and `global()` and the
/// accessors find the newest.
class GlobalObj : public Object {
public:
    /// The place of one manager. It needs only a declaration of the class until the manager is created.
    template <class Manager>
    class Member {
    public:
        explicit Member(const char* key) : key(key) {}
        Member(const Member&) = delete;
        Member& operator=(const Member&) = delete;

        template <class... Args>
        Manager& create(Args&&... args) {
            manager = std::make_shared<Manager>(std::forward<Args>(args)...);
            return *manager;
        }

        bool exists() const { return manager != nullptr; }
        Manager& operator()() const {
            if (!manager) failMissing(key);
            return *manager;
        }

    private:
        const char* key;
        std::shared_ptr<Manager> manager;
    };

    /// Creates the managers of records. Those that belong to higher layers (`guide`, `red`, `dialog`, `order` and
    /// `global_listen`) are for the code that starts the session to `create`.
    explicit GlobalObj(StateHooks hooks = {});
    ~GlobalObj() override;

    StateHooks hooks;

    Member<CommManager> comm{"comm"};
    Member<ChatManager> chat{"chat"};
    Member<EquipManager> equip{"equip"};
    Member<FashionManager> fashion{"fashion"};
    Member<GuideManager> guide{"guide"};
    Member<RedManager> red{"red"};
    Member<ItemManager> item{"item"};
    Member<LeagueManager> league{"league"};
    Member<MailManager> mail{"mail"};
    Member<MissionManager> mission{"mission"};
    Member<NotifyManager> notify{"notify"};
    Member<HeroManager> hero{"hero"};
    Member<PassManager> pass{"pass"};
    Member<PlayerManager> player{"player"};
    Member<SkillManager> skill{"skill"};
    Member<WeaponManager> weapon{"weapon"};
    Member<CarrierManager> carrier{"carrier"};
    Member<PetManager> pet{"pet"};
    Member<FactoryManager> factory{"factory"};
    Member<DialogManager> dialog{"dialog"};
    Member<ActivityManager> activity{"activity"};
    Member<FriendManager> friends{"friends"};
    Member<OrderManager> order{"order"};
    Member<GlobalListen> global_listen{"global_listen"};

private:
    [[noreturn]] static void failMissing(const char* key);
};

/// False before the first login. After an account switch the old registry stays until the next login.
bool hasGlobal();
/// Throws when there is none.
GlobalObj& global();

}  // namespace korvane
