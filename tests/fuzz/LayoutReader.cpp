// Reads any bytes as a layout file, with its repeats, styles and includes worked in, and every attribute of the
// result as each kind of value: each either reads or throws.

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/base/Runtime.h"
#include "engine/layout/Library.h"
#include "engine/layout/Reader.h"
#include "tests/fuzz/Fuzzing.h"

namespace {

using namespace engine;
using namespace engine::layout;

// An input reaches these by name. The dialog style itself names tile and brings a child, so a
// style on a style and an added child can both come up.
constexpr auto kStyles = R"(<Styles>
    <Color name="gold" value="#ffcc00"/>
    <Style name="tile" size="40,20"/>
    <Style name="dialog" style="tile"><Button name="btn_close" anchor="top-right"/></Style>
</Styles>)";

struct Fixture {
    Fixture() : folder(fuzzing::scratch("layout-reader")), runtime(clock, TimeZone::fixed(0), 1, folder) {
        std::filesystem::create_directories(folder);
        writeFileAtomically(folder / "Styles.xml", kStyles);
        // Both name and text hold the repeat's {i}, so including this part puts a repeat inside an
        // include.
        writeFileAtomically(folder / "Part.xml", R"(<Layout><Text name="t{i}" repeat="2" text="{i}"/></Layout>)");
        runtime.files.prepend(folder);
    }

    // The order matters: members are built as declared, and the runtime is given the clock and the
    // folder.
    ManualClock clock;
    Path folder;
    Runtime runtime;
};

// Each read gets its own try, so one that throws does not keep the next from running. Only
// standard exceptions are let pass; a crash still ends the run.
template <class Read>
void tryTo(Read read) {
    try {
        read();
    } catch (const std::exception&) {
    }
}

void readAll(const Element& element) {
    const Translator translate;
    for (const auto& attribute : element.attributes) {
        const auto& name = attribute.name;
        Reader reader(element, translate);
        tryTo([&] { reader.string(name); });
        tryTo([&] { reader.number(name); });
        tryTo([&] { reader.integer(name); });
        tryTo([&] { reader.flag(name); });
        tryTo([&] { reader.color(name); });
        tryTo([&] { reader.pair(name); });
        tryTo([&] { reader.length(name, 640); });
        tryTo([&] { reader.lengths(name, {960, 640}); });
        tryTo([&] { reader.anchor(); });
    }
    for (const auto& child : element.children) readAll(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    writeFileAtomically(fixture.folder / "Fuzzed.xml", std::string(reinterpret_cast<const char*>(data), size));
    tryTo([] {
        // Made anew for each input, though the fixture stays: the file's name is the same every
        // time, and nothing kept from the last input may answer for this one.
        Library library;
        readAll(library.layout("Fuzzed"));
    });
    return 0;
}
