#pragma once

#include "app/component/RecordView.h"
#include "app/module/activity/ActivityPage.h"

namespace korvane {

/// Offers that turn a set of items into a prize, each a limited number of times.
class ExchangePage : public ActivityPage {
public:
    ExchangePage(Ref<ActivityLayer> hub, std::string key);

    void onRecord() override;

private:
    void showRows();
    void fillRow(Widget& row, int number);

    Ref<RecordView<int>> list_change;
};

/// Goods and guns at a cut price, each with a limited stock.
class SalePage : public ActivityPage {
public:
    SalePage(Ref<ActivityLayer> hub, std::string key);

    void onRecord() override;

private:
    struct Entry {
        int item_id = 0;
        int param = 0;
    };
    void showEntries();
    void fillEntry(Widget& cell, const Entry& entry);

    Ref<RecordView<Entry>> list_items;
    /// The last row's, which every purchase carries.
    int param_limit = 0;
};

/// The month card and the lifetime card: a top-up to hold one, and the day's diamonds of each that is held.
class MonthCardPage : public ActivityPage {
public:
    MonthCardPage(Ref<ActivityLayer> hub, std::string key);

    void onRecord() override;

private:
    void showCards();
    void onBtnMonthTicket(int tag, Ref<Widget> button);
};

}  // namespace korvane
