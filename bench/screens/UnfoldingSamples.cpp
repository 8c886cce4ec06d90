#include "app/helper/links/AuctionArgs.h"
#include "app/helper/links/CityArgs.h"
#include "app/helper/links/ContestArgs.h"
#include "app/helper/links/EventArgs.h"
#include "app/helper/links/LoginArgs.h"
#include "app/helper/links/ShopArgs.h"
#include "bench/screens/Samples.h"

namespace bench {

/// Screens that bring their parts in over time: each is pictured once they have come to rest.
void addUnfoldingSamples(ScreenSamples& samples) {
    // The city's buttons fly in one after another.
    samples.scene<korvane::MainSceneArgs>([] { return korvane::MainSceneArgs{}; });
    samples.unfolding(korvane::MainSceneArgs::kScreen, 2);
    samples.scene<korvane::TimedMedalArgs>([] { return korvane::TimedMedalArgs{}; });
    samples.unfolding(korvane::TimedMedalArgs::kScreen, 1.5);
    samples.popup<korvane::SportChooseArgs>([] { return korvane::SportChooseArgs{}; });
    samples.unfolding(korvane::SportChooseArgs::kScreen, 1);
    // A ten-draw of the coin chest turns its cards over one by one.
    samples.popup<korvane::DrawResultArgs>([] {
        korvane::DrawResultArgs args{.type = 1};
        for (int i = 0; i < 10; ++i) args.drawn.push_back({i % 2 == 0 ? 30003 : 7012, i % 2 == 0 ? 5 : 1});
        return args;
    });
    samples.unfolding(korvane::DrawResultArgs::kScreen, 4);
    // The declaration before the opening film types itself out word by word.
    samples.scene<korvane::CGArgs>([] { return korvane::CGArgs{}; });
    samples.unfolding(korvane::CGArgs::kScreen, 6);
    // The dice board's grids pop in one after another, and the hero steps onto his grid after them.
    samples.scene<korvane::RichmanArgs>([] { return korvane::RichmanArgs{}; });
    samples.unfolding(korvane::RichmanArgs::kScreen, 2.5);
}

}  // namespace bench
