/*
 * Steps a barrage through its waves against the caller's clock. BarrageRun starts or restarts the
 * run, then BarrageFire sends the bundles that are due, closes the wave after its last bundle and
 * opens the next once the interval has passed. Between ticks `run` holds it all, with bundle_index
 * naming the last bundle sent, or -1 for none.
 */
#include "app/comm/battle/Barrage.h"

#include "app/comm/battle/BarrageData.h"

namespace korvane {
namespace {

using Run = CommonBattle_pb::BarrageRun;

const BarrageConfig* definitionOf(int id) {
    const auto found = barrage_configs().find(id);
    return found == barrage_configs().end() ? nullptr : &found->second;
}

void send(Run& run, const BarrageConfig::Bundle& bundle) {
    auto& sent = *run.add_send_bundles();
    sent.set_time(bundle.time);
    sent.set_angle(bundle.angle);
    sent.set_x(bundle.x);
    sent.set_y(bundle.y);
    sent.set_curve(std::string(bundle.curve));
}

void openWave(Run& run, int index, int now) {
    run.set_wave_index(index);
    run.set_wave_time(now);
    run.set_wave_done(0);
    run.set_bundle_index(-1);
}

}  // namespace

void BarrageInit(Run& run) {
    const auto* definition = definitionOf(run.barrage_id());
    if (!definition) return;
    run.set_style(definition->bundle_style);
    run.set_bundle_rotate(definition->bundle_rotate);
    if (definition->curve) run.set_curve(std::string(*definition->curve));
}

void BarrageRun(Run& run, const CommonBattle_pb::BarrageParam& clock) {
    // BarrageFire clears is_running after the last wave, so the following tick comes through here
    // and starts again at wave 0.
    if (run.started() == 0 || run.is_running() == 0) {
        run.set_started(1);
        run.set_is_running(1);
        run.set_barrage_time(clock.now_time());
        openWave(run, 0, clock.now_time());
    }
    BarrageFire(run, clock);
}

void BarrageFire(Run& run, const CommonBattle_pb::BarrageParam& clock) {
    const auto* definition = definitionOf(run.barrage_id());
    if (run.is_running() == 0 || !definition) return;
    // Cleared before the timing tests, so a tick with nothing due does not repeat the previous
    // tick's bundles.
    run.clear_send_bundles();
    // The comparison is strict: in a wave opened at 1000, a bundle at offset 0 leaves from 1001.
    // The 64-bit sum cannot overflow.
    const auto has_passed = [&](int offset) { return std::int64_t{run.wave_time()} + offset < clock.now_time(); };
    if (run.wave_done() == 1) {
        if (run.wave_index() >= definition->wave || !has_passed(definition->wave_interval)) return;
        openWave(run, run.wave_index() + 1, clock.now_time());
    }

    run.set_fix_dir(definition->fix_dir);
    const auto& bundles = definition->bundle_define;
    // Resumes after the last bundle sent, and a late tick may send several. The first bundle not
    // yet due ends the tick, so with offsets 0, 300, 200 the third waits for the second.
    for (int next = std::max(run.bundle_index(), -1) + 1; next < std::ssize(bundles); ++next) {
        if (!has_passed(bundles[next].time)) return;
        send(run, bundles[next]);
        run.set_bundle_index(next);
    }
    run.set_wave_done(1);
    run.set_bundle_index(-1);
    // Waves count from 0: of three, the one with index 2 ends the run.
    if (run.wave_index() + 1 == definition->wave) run.set_is_running(0);
}

void GetBarrageOne(int id, Run& run) {
    const auto* definition = definitionOf(id);
    if (!definition) return;
    run.set_barrage_id(id);
    run.set_barrage_name(std::string(definition->barrage_name));
    run.set_fix_dir(definition->fix_dir);
    run.set_wave_times(definition->wave);
    run.set_wave_interval(definition->wave_interval);
    run.set_wave_done(0);
    run.set_wave_time(-1);
    run.set_bundle_index(-1);
    // Bundles are appended, so any already in `run` stay ahead of these.
    for (const auto& bundle : definition->bundle_define) send(run, bundle);
}

void GetBarrageAll(CommonBattle_pb::BarrageRunList& list) {
    for (const auto& [id, definition] : barrage_configs()) GetBarrageOne(id, *list.add_list());
}

}  // namespace korvane
