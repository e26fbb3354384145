// A game that nobody can see does not run on unseen. Started without a display that shows a
// picture (none named, one named where no X server listens, or a driver that draws nowhere
// asked for), the game writes one line to stderr saying so and why, closes down and ends with
// code 1 within a second. An X server that ends under a running game ends it with code 1 just
// as fast.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/window/running_game.h"

namespace window_harness {
namespace {

using namespace std::chrono_literals;

constexpr auto kPromptly = 1s;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A display name that no X server on this machine holds: Xvfb and Xorg keep a lock file for
// every display they serve.
std::string UnusedDisplayName() {
  for (int number = 4000; number < 5000; ++number) {
    const std::string n = std::to_string(number);
    if (!std::filesystem::exists("/tmp/.X" + n + "-lock") &&
        !std::filesystem::exists("/tmp/.X11-unix/X" + n))
      return ":" + n;
  }
  throw std::runtime_error("no free display number");
}

struct NoDisplayCase {
  const char* name;
  std::vector<std::string> environment;  // added to or ("NAME" alone) taken from the test's
  std::string reason;                    // what the line must say after the colon
};

void PrintTo(const NoDisplayCase& noDisplay, std::ostream* out) { *out << noDisplay.name; }

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {};

TEST_P(NoDisplayTest, SaysWhyInOneLineAndEndsWithCodeOneAtOnce) {
  const GameFolder folder;
  const std::filesystem::path errors = folder.Path() / "stderr.txt";
  const std::filesystem::path calls = folder.Path() / "calls.log";
  std::vector<std::string> environment = GetParam().environment;
  environment.push_back("LD_PRELOAD=" CALL_LOG_PROBE);
  environment.push_back("SHOOTER_TEST_CALL_LOG=" + calls.string());
  ChildProcess game({.command = {BuiltShooter().string()},
                     .workingFolder = folder.Path(),
                     .environment = environment,
                     .errorFile = errors});

  const auto ending = game.WaitForExit(kPromptly);
  ASSERT_TRUE(ending) << "still running after " << kPromptly.count() << " s without a display";
  EXPECT_EQ(*ending, Ending{.exitCode = 1}) << Describe(*ending);
  const std::string said = ReadFile(errors);
  EXPECT_EQ(said, "shooter: no display to show the game on: " + GetParam().reason + "\n");
  const std::string log = ReadFile(calls);
  EXPECT_TRUE(log.ends_with("SDL quit\n")) << "not closed down; SDL calls:\n" << log;
}

// The line's reason is SDL's own. Without a login session's XDG_RUNTIME_DIR, Wayland cannot be
// reached and is not tried, so its client library adds no line of its own.
INSTANTIATE_TEST_SUITE_P(
    WithoutAShowingDisplay, NoDisplayTest,
    ::testing::Values(NoDisplayCase{"NoneNamed",
                                    {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET",
                                     "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
                                    "x11,KMSDRM not available"},
                      NoDisplayCase{
                          "NoneNamedInALoginSession",
                          {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "SDL_VIDEODRIVER",
                           "XDG_RUNTIME_DIR=" + std::filesystem::temp_directory_path().string()},
                          "x11,wayland,KMSDRM not available"},
                      NoDisplayCase{"NamedWhereNoServerListens",
                                    {"DISPLAY=" + UnusedDisplayName(), "WAYLAND_DISPLAY",
                                     "WAYLAND_SOCKET", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"},
                                    "x11,KMSDRM not available"},
                      NoDisplayCase{"OnlyX11AskedForWhereNoServerListens",
                                    {"DISPLAY=" + UnusedDisplayName(), "SDL_VIDEODRIVER=x11"},
                                    "x11 not available"},
                      NoDisplayCase{"OffscreenDriverAskedFor",
                                    {"DISPLAY=" + UnusedDisplayName(), "SDL_VIDEODRIVER=offscreen"},
                                    "SDL's video driver offscreen shows no picture"},
                      NoDisplayCase{"DummyDriverAskedFor",
                                    {"DISPLAY", "SDL_VIDEODRIVER=dummy"},
                                    "SDL's video driver dummy shows no picture"}),
    [](const ::testing::TestParamInfo<NoDisplayCase>& info) { return info.param.name; });

// How the X server goes: crashed, or ended with the session.
class DisplayLostTest : public ::testing::TestWithParam<int> {};

TEST_P(DisplayLostTest, XServerEndingUnderTheGameEndsItWithCodeOneAtOnce) {
  VirtualDisplay display;
  const GameFolder folder;
  RunningGame game(display, folder);
  game.WaitFrames(10);
  ASSERT_TRUE(game.Process().Running());

  display.EndServer(GetParam());
  const auto ending = game.WaitForExit(kPromptly);
  ASSERT_TRUE(ending) << "still running after " << kPromptly.count() << " s without its display";
  EXPECT_EQ(*ending, Ending{.exitCode = 1}) << Describe(*ending);
}

INSTANTIATE_TEST_SUITE_P(CrashedOrEnded, DisplayLostTest, ::testing::Values(SIGKILL, SIGTERM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param == SIGKILL ? "Crashed" : "Ended";
                         });

}  // namespace
}  // namespace window_harness
