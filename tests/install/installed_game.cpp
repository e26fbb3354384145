/*
 * Installs this build with the CMake command into a fresh temporary folder and reads the result
 * back for the install tests. The constructor makes the folder, installs into "My Games" beneath
 * it and throws if either step fails, and the destructor removes the whole folder. The free
 * functions parse a desktop entry's main group, take the program from an Exec value, and load BMP
 * and PNG files as RGBA bytes, through SDL and through ImageMagick's convert piped as PAM.
 */
#include "tests/install/installed_game.h"

#include <SDL.h>
#include <stdlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

// Each embedded single quote becomes '\'' (close, escaped quote, reopen), so it's becomes
// 'it'\''s'.
std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

InstalledGame::InstalledGame() {
  std::string pattern = (fs::temp_directory_path() / "shooter-install-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in place, so the pattern must be writable and end in
  // exactly those six characters.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  prefix_ = root_ / "My Games";
  // Every part is quoted because the prefix holds a space; output is discarded, so only the exit
  // status counts.
  const std::string command = ShellQuoted(CMAKE_COMMAND) + " --install " +
                              ShellQuoted(SHOOTER_BUILD_FOLDER) + " --prefix " +
                              ShellQuoted(prefix_.string()) + " >/dev/null";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
}

fs::path InstalledGame::DesktopEntry() const {
  std::vector<fs::path> entries;
  for (const auto& file : fs::directory_iterator(prefix_ / "share/applications"))
    if (file.path().extension() == ".desktop") entries.push_back(file.path());
  if (entries.size() != 1)
    throw std::runtime_error(std::to_string(entries.size()) + " menu entries installed, not 1");
  return entries.front();
}

// Removing root_ rather than the prefix also takes the folder mkdtemp made, and the error_code
// overload keeps a failed removal from throwing out of the destructor.
InstalledGame::~InstalledGame() {
  std::error_code ignored;
  fs::remove_all(root_, ignored);
}

std::map<std::string, std::string> ReadDesktopEntry(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::map<std::string, std::string> keys;
  bool inMainGroup = false;
  for (std::string line; std::getline(in, line);) {
    // Keys before the first header or in any group other than [Desktop Entry] are dropped.
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inMainGroup = line == "[Desktop Entry]";
      continue;
    }
    const auto equals = line.find('=');
    if (!inMainGroup || equals == std::string::npos) continue;
    std::string value;
    for (std::size_t i = equals + 1; i < line.size(); ++i) {
      // A backslash that ends the line is kept as it is; otherwise it takes the next character, so
      // "a\sb" gives "a b".
      if (line[i] != '\\' || i + 1 == line.size()) {
        value += line[i];
        continue;
      }
      const char escaped = line[++i];
      value += escaped == 's'   ? ' '
               : escaped == 'n' ? '\n'
               : escaped == 't' ? '\t'
               : escaped == 'r' ? '\r'
                                : escaped;
    }
    // A repeated key keeps its last value.
    keys[line.substr(0, equals)] = value;
  }
  return keys;
}

std::string ExecProgram(const std::string& exec) {
  std::string program;
  bool quoted = false;
  // Quotes toggle quoting and are dropped, only the first unquoted space ends the word, and "%%"
  // gives "%"; "\"/My Games/shooter\" %u" yields /My Games/shooter.
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted && c == '\\' && i + 1 < exec.size()) {
      program += exec[++i];
    } else if (!quoted && c == ' ') {
      break;
    } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
      program += exec[++i];
    } else {
      program += c;
    }
  }
  return program;
}

RgbaPicture ReadBmp(const fs::path& path) {
  SDL_Surface* read = SDL_LoadBMP(path.c_str());
  if (!read) throw std::runtime_error("cannot read " + path.string() + ": " + SDL_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(read);
  if (!rgba) throw std::runtime_error(SDL_GetError());
  RgbaPicture picture{rgba->w, rgba->h, {}};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because pitch may exceed width times four.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    picture.rgba.insert(picture.rgba.end(), row, row + rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return picture;
}

RgbaPicture ReadPng(const fs::path& path) {
  // A PAM file: a short text header with the size, then the RGBA bytes.
  const std::string command =
      "convert " + ShellQuoted("png:" + path.string()) + " -alpha set -depth 8 pam:-";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run: " + command);
  std::string bytes;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    bytes.append(buffer, n);
  if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);

  const auto headerEnd = bytes.find("ENDHDR\n");
  // The header words between the P7 line and ENDHDR are read as keys and values; unknown keys skip
  // to the line's end.
  if (bytes.rfind("P7\n", 0) != 0 || headerEnd == std::string::npos)
    throw std::runtime_error("not a PAM picture from: " + command);
  std::istringstream header(bytes.substr(3, headerEnd - 3));
  RgbaPicture picture;
  int depth = 0;
  for (std::string key; header >> key;) {
    if (key == "WIDTH")
      header >> picture.width;
    else if (key == "HEIGHT")
      header >> picture.height;
    else if (key == "DEPTH")
      header >> depth;
    else
      header.ignore(1 << 10, '\n');
  }
  const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height * 4;
  // The bytes after the seven-character "ENDHDR\n" must be exactly width × height × 4, so a 32 ×
  // 32 icon needs 4096.
  if (depth != 4 || bytes.size() - (headerEnd + 7) != size)
    throw std::runtime_error("unexpected PAM layout from: " + command);
  picture.rgba.assign(bytes.begin() + static_cast<std::ptrdiff_t>(headerEnd + 7), bytes.end());
  return picture;
}
