/*
 * Sets the engine's drawing of many moving sprites against a plain SDL loop, and checks that the
 * work per node holds steady as the nodes grow tenfold. `Crowd` builds the scene and keeps each
 * sprite's starting point; `BareLoop` computes the same swing from those points. Both advance by
 * `kFrame` a turn, so they stay in step and draw the same picture.
 */
#include "bench/BlindCanvas.h"
#include "bench/Compare.h"
#include "bench/Stage.h"
#include "engine/action/Actions.h"
#include "engine/render/Sdl.h"
#include "engine/render/SdlCanvas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kSide = 48;
constexpr int kSprites = 2000;
/// Every sprite swings this far and back, a second each way.
constexpr Vec2 kSwing{40, 20};

/// A disc with a soft edge, like an icon.
Bitmap disc() {
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Alpha grows by 64 for each pixel inward from the rim: 1 pixel gives 64, 3 give 192.
            // In the corners, outside the circle, the depth is negative.
            const double depth = kSide / 2.0 - (Vec2(x, y) - bitmap.size().center()).length();
            bitmap.at(x, y) = {200, 160, 60, toChannel(depth * 64)};
        }
    }
    return bitmap;
}

/// A stage of moving sprites, in groups of twenty.
struct Crowd : Stage {
    explicit Crowd(int count) {
        const auto picture = Picture::of(std::make_shared<Texture>(disc()));
        const auto swing = act::forever(act::sequence({act::moveBy(1, kSwing), act::moveBy(1, -kSwing)}));
        const auto scene = make<Layer>();
        Ref<Node> group;
        for (int i = 0; i < count; ++i) {
            if (i % 20 == 0) group = scene->add<Node>();
            starts.emplace_back(runtime.random.real(0, kScreen.width), runtime.random.real(0, kScreen.height));
            group->add<Sprite>(picture)->pos(starts.back()).run(swing);
        }
        stage.replaceScene(scene);
        // A step of no time: the sprites still stand at `starts` when the first timed frame comes.
        stage.step(0);
    }

    std::vector<Vec2> starts;
};

/// The same quads with nothing but SDL.
class BareLoop {
public:
    BareLoop() {
        // The disc is a temporary that ends with this statement; the conversion gives a new
        // surface with its own pixels.
        const auto pixels =
            sdl::own(SDL_ConvertSurfaceFormat(sdl::view(disc()).get(), SDL_PIXELFORMAT_ARGB8888, 0), "disc");
        texture = sdl::own(SDL_CreateTextureFromSurface(renderer.get(), pixels.get()), "texture");
    }

    void frame(const std::vector<Vec2>& starts) {
        elapsed += kFrame;
        // A triangle wave with a period of two seconds, to match the sprites' action: at 0.5 s the
        // factor is 0.5, at 1 s it is 1, at 1.5 s 0.5 again and at 2 s 0.
        const auto offset = kSwing * (1 - std::abs(std::fmod(elapsed, 2) - 1));
        SDL_RenderClear(renderer.get());
        for (const auto start : starts) {
            const auto middle = start + offset;
            // From the middle, with y upwards, to SDL's top left corner, with y downwards: a
            // middle at (100, 200) gives x = 76 and y = height - 224.
            const auto area = sdl::toRect({middle.x - kSide / 2, kScreen.height - middle.y - kSide / 2, kSide, kSide});
            SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &area);
        }
        // SDL queues its draw calls; without the flush their cost would fall outside the measured
        // frame.
        SDL_RenderFlush(renderer.get());
    }

private:
    // The renderer draws into the surface and the texture belongs to the renderer, so they are
    // declared in this order and destroyed in reverse.
    sdl::Handle<SDL_Surface> surface{
        SDL_CreateRGBSurfaceWithFormat(0, kScreen.width, kScreen.height, 32, SDL_PIXELFORMAT_RGB888)};
    sdl::Handle<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(surface.get())};
    sdl::Handle<SDL_Texture> texture;
    double elapsed = 0;
};

void movingSpritesAgainstBareSdl(benchmark::State& state) {
    Crowd crowd(kSprites);
    SdlCanvas canvas(kScreen);
    BareLoop bare;
    const auto frame = [&] {
        crowd.stage.step(kFrame);
        canvas.frame([&] { crowd.stage.draw(canvas); });
    };
    compare(state, 1.25, frame, [&] { bare.frame(crowd.starts); });
}
BENCHMARK(movingSpritesAgainstBareSdl)->Iterations(200);

/// The best time for one node in one frame. Only one stage exists at a time, so each is built for its turn.
double secondsPerNode(int count) {
    Crowd crowd(count);
    BlindCanvas canvas;
    double best = std::numeric_limits<double>::max();
    for (int frame = 0; frame < 30; ++frame) {
        best = std::min(best, secondsOf([&] {
                            crowd.stage.step(kFrame);
                            crowd.stage.draw(canvas);
                        }));
    }
    return best / count;
}

void workPerNodeAtTenTimesTheNodes(benchmark::State& state) {
    // 20,000 sprites against 2000. Linear work gives a ratio near 1, quadratic work one near 10.
    compareMeasured(
        state, 2, [] { return secondsPerNode(10 * kSprites); }, [] { return secondsPerNode(kSprites); });
}
BENCHMARK(workPerNodeAtTenTimesTheNodes)->Iterations(10);

}  // namespace
}  // namespace bench
