#pragma once

#include "app/module/activity/ActivityPage.h"

namespace korvane {

/// A gift for logging in during the event: its rewards and one claim button, which the server may refuse.
class LoginGiftPage : public ActivityPage {
public:
    LoginGiftPage(Ref<ActivityLayer> hub, std::string key);

    void onRecord() override;

private:
    void showButton();

    int name_id = 0;
};

/// A notice of the event, with the count that it keeps and a button to the top-up or the campaign where it has one.
class NoticePage : public ActivityPage {
public:
    NoticePage(Ref<ActivityLayer> hub, std::string key);
};

/// The gift of a single top-up, with a button to the top-up; or free energy at noon and in the evening.
class TopUpPage : public ActivityPage {
public:
    TopUpPage(Ref<ActivityLayer> hub, std::string key);

private:
    void showSinglePay();
    void showFreeEnergy();
    void showEnergyButton();

    int name_id = 0;
};

}  // namespace korvane
