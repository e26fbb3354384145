/*
 * Manages the display, the game and the last picture of one test. StartGame makes the display and
 * then the game on it, and TearDown ends them in reverse. Look and LookUntil keep the latest
 * screen picture in last_, which TearDown writes to a PPM file named after a failed test.
 * FreshStatusLineLit tells from the font's glyph pictures whether a pixel belongs to the status
 * line's text as it first appears.
 */
#include "tests/window/window_fixture.h"

#include <cstring>
#include <iostream>

#include "platform/core/font_glyphs.h"

namespace window_harness {

void WindowTest::StartGame(VirtualDisplay::Options options) {
  display = std::make_unique<VirtualDisplay>(options);
  // The game runs on *display, so display must outlive it.
  game = std::make_unique<RunningGame>(*display, folder);
}

void WindowTest::TearDown() {
  // last_ has a width only after at least one look, so a test that never looked writes no file.
  if (HasFailure() && last_.width > 0) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("window-failed-") + test->test_suite_name() + "." + test->name();
    // Parameterised test names contain '/', which would make the file name point into a folder.
    for (char& c : name)
      if (c == '/') c = '_';
    last_.WritePpm(name + ".ppm");
  }
  // Game first, so it never runs without its display.
  game.reset();
  display.reset();
}

const ScreenPicture& WindowTest::Look() {
  last_ = display->Capture();
  return last_;
}

std::optional<ScreenPicture> WindowTest::LookUntil(
    const std::function<bool(const ScreenPicture&)>& wanted, std::chrono::milliseconds timeout) {
  std::optional<ScreenPicture> found = display->WaitForPicture(
      [&](const ScreenPicture& picture) {
        // Each candidate, even a rejected one, is kept, so after a timeout last_ shows the final
        // screen seen.
        last_ = picture;
        return wanted(picture);
      },
      timeout);
  return found;
}

void WindowTest::Report(const std::string& name, double value) {
  RecordProperty(name, std::to_string(value));
  std::cout << "measured " << name << " = " << value << "\n";
}

bool FreshStatusLineLit(int x, int y) {
  struct Text {
    int x;
    const char* text;
  };
  static constexpr Text texts[] = {{1, "Punkte:"}, {50, "0"}, {100, "Ammo:"}, {150, "50"}};
  // The status text's top pixel row is y = 1.
  const int row = y - 1;
  if (row < 0 || row >= platform::GlyphRows) return false;
  for (const Text& text : texts) {
    const int offset = x - text.x;
    if (offset < 0) continue;
    // A pixel at x = text.x + 2 * GlyphAdvance + c falls in the third character, at column c;
    // columns at or beyond GlyphColumns are the gap between characters.
    const std::size_t index = offset / platform::GlyphAdvance;
    const int column = offset % platform::GlyphAdvance;
    if (index >= std::strlen(text.text) || column >= platform::GlyphColumns) continue;
    // Glyph pictures are indexed by character minus FirstGlyph, and '#' marks a lit pixel.
    if (platform::GlyphPictures[text.text[index] - platform::FirstGlyph][row][column] == '#')
      return true;
  }
  return false;
}

}  // namespace window_harness
