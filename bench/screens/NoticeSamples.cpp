#include "app/helper/links/NoticeArgs.h"
#include "bench/screens/Samples.h"
#include "sandbox/features/notice/Notices.h"

namespace bench {

/// The notice board closes at once when there is nothing on it.
void addNoticeSamples(ScreenSamples& samples) {
    samples.popup<korvane::NoticeArgs>([] { return korvane::NoticeArgs{}; },
                                       [](sandbox::Sandbox& server) { sandbox::postWelcomeNotices(server.rules()); });
}

}  // namespace bench
