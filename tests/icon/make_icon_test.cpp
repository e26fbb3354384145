// The icon maker as the builds run it, on whatever player sprite stands in Data/: a sprite of
// any shape makes the icons, and a missing or unreadable one makes the plain icon, said in one
// line, without failing the build.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

#include "tests/support/bmp_writer.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes. If the file cannot be opened, the result is empty.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Reads four bytes with the most significant first, so the bytes 00 00 00 40 give 64. Because
// bytes.at throws past the end, callers check the size first.
std::uint32_t BigEndian32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) value = value << 8 | std::uint8_t(bytes.at(at + i));
  return value;
}

struct SpriteCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // writes the sprite, or leaves it missing
  bool plainIcon;
};

// Lets googletest show a case by its name rather than by its raw bytes.
void PrintTo(const SpriteCase& sprite, std::ostream* out) { *out << sprite.name; }

// The sprite is filled with one colour, and its top-left pixel is set to magenta.
void WriteSprite(const fs::path& path, int width, int height) {
  TestImage image(width, height, 0x00C080);
  image.Set(0, 0, 0xFF00FF);
  WriteBmp(path.string(), image);
}

class MakeIconTest : public ::testing::TestWithParam<SpriteCase> {
 protected:
  void SetUp() override {
    // The random seed and the case name keep each run and each case in a folder of its own. The
    // folder is emptied both before and after use.
    folder =
        fs::temp_directory_path() /
        ("make_icon_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + GetParam().name);
    fs::remove_all(folder);
    fs::create_directories(folder);
    // The case writes Dude.bmp, or leaves it missing, before any test runs the maker on it.
    GetParam().make(folder / "Dude.bmp");
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the icon maker; its exit code, with what it printed in `said`.
  int MakeIcon(const std::string& sizes, const std::string& icon, std::string& said) {
    const fs::path output = folder / "said.txt";
    // Each path is wrapped in single quotes for the shell, and both output streams go to said.txt,
    // which is read back into said.
    const std::string command = std::string(MAKE_ICON_RUNNER) + " '" + MAKE_ICON + "' '" +
                                (folder / "Dude.bmp").string() + "' " + sizes + " '" +
                                (folder / icon).string() + "' >'" + output.string() + "' 2>&1";
    // The test only compares the status with zero, since its other values depend on the shell.
    const int status = std::system(command.c_str());
    said = Contents(output);
    return status;
  }

  fs::path folder;
};

TEST_P(MakeIconTest, DrawsThePngAndWindowsIconsWithoutFailing) {
  std::string said;
  ASSERT_EQ(MakeIcon("64", "icon.png", said), 0) << said;
  const std::string png = Contents(folder / "icon.png");
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  // A PNG begins with an 8-byte signature, followed by the IHDR length and type. That places the
  // width at byte 16 and the height at byte 20.
  EXPECT_EQ(BigEndian32(png, 16), 64u);  // the header's width and height
  EXPECT_EQ(BigEndian32(png, 20), 64u);
  // The plain-icon fallback is recognised by this phrase in the output.
  const bool saidPlain = said.find("the plain icon instead") != std::string::npos;
  EXPECT_EQ(saidPlain, GetParam().plainIcon) << said;
  // The output must be either empty or exactly one line: the first newline has to be its last
  // character.
  EXPECT_EQ(said.find('\n'), said.empty() ? std::string::npos : said.size() - 1) << said;

  ASSERT_EQ(MakeIcon("16,20,24,32,40,48,64,128,256", "icon.ico", said), 0) << said;
  const std::string ico = Contents(folder / "icon.ico");
  ASSERT_GE(ico.size(), 6u);
  // Byte 4 is the low byte of the picture count in the icon header, and nine sizes were asked for.
  EXPECT_EQ(std::uint8_t(ico[4]), 9);  // one picture per size
}

// A web page's icons go up to 512 pixels; a Windows icon holds pictures of at most 256.
TEST_P(MakeIconTest, DrawsPngsUpTo512AndWindowsIconsUpTo256) {
  struct SizeCase {
    const char* sizes;
    const char* icon;
    bool made;
  };
  // Sizes are accepted up to 512 for a PNG and up to 256 for a Windows icon, and 0 is always
  // refused. A refused run must leave no file behind.
  for (const SizeCase& c :
       {SizeCase{"512", "icon.png", true}, SizeCase{"513", "icon.png", false},
        SizeCase{"256", "icon.ico", true}, SizeCase{"16,512", "icon.ico", false},
        SizeCase{"0", "icon.png", false}}) {
    SCOPED_TRACE(std::string(c.sizes) + " " + c.icon);
    // The earlier file is removed first, so that the existence check reflects this run alone.
    fs::remove(folder / c.icon);
    std::string said;
    EXPECT_EQ(MakeIcon(c.sizes, c.icon, said) == 0, c.made) << said;
    EXPECT_EQ(fs::exists(folder / c.icon), c.made);
  }
  std::string said;
  ASSERT_EQ(MakeIcon("512", "icon.png", said), 0) << said;
  const std::string png = Contents(folder / "icon.png");
  ASSERT_GE(png.size(), 24u);
  EXPECT_EQ(BigEndian32(png, 16), 512u);
  EXPECT_EQ(BigEndian32(png, 20), 512u);
}

// Five readable shapes must draw the real icon. A missing file, a text file and a folder each fall
// back to the plain icon. The cases' names become test names, so they hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    PlayerSprites, MakeIconTest,
    ::testing::Values(
        SpriteCase{"Square", [](const fs::path& p) { WriteSprite(p, 32, 32); }, false},
        SpriteCase{"Taller", [](const fs::path& p) { WriteSprite(p, 24, 28); }, false},
        SpriteCase{"OnePixel", [](const fs::path& p) { WriteSprite(p, 1, 1); }, false},
        SpriteCase{"WideAndLarge", [](const fs::path& p) { WriteSprite(p, 300, 17); }, false},
        SpriteCase{"TallAndLarge", [](const fs::path& p) { WriteSprite(p, 3, 200); }, false},
        SpriteCase{"Missing", [](const fs::path&) {}, true},
        SpriteCase{"NotABmp",
                   [](const fs::path& p) { std::ofstream(p) << "a sprite, they said\n"; }, true},
        SpriteCase{"AFolder", [](const fs::path& p) { fs::create_directory(p); }, true}),
    [](const ::testing::TestParamInfo<SpriteCase>& info) { return std::string(info.param.name); });

}  // namespace
