#include "app/runner.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <istream>
#include <limits>
#include <ostream>
#include <sstream>

#include "shell/activity.h"
#include "shell/handlers.h"
#include "shell/replay.h"
#include "shell/savefile.h"
#include "shell/tempo.h"
#include "toolkit/codec.h"

namespace kz {

namespace {

struct BadLine {
  std::string what;
};

std::string hexColor(std::uint32_t rgb) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", rgb & 0xFFFFFF);
  return buf;
}

std::int64_t number(const std::string& s) {
  std::int64_t v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) throw BadLine{"value out of range"};
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) throw BadLine{"malformed number '" + s + "'"};
  return v;
}

// Every number the game keeps is a 32-bit integer: nothing is cut short.
std::int32_t int32(const std::string& s) {
  const std::int64_t v = number(s);
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    throw BadLine{"value out of range"};
  return static_cast<std::int32_t>(v);
}

bool flag(const std::string& s) {
  if (s == "1" || s == "true") return true;
  if (s == "0" || s == "false") return false;
  throw BadLine{"malformed flag '" + s + "'"};
}

bool hasCaption(Kind k) {
  return k == Kind::Label || k == Kind::Panel || k == Kind::BitBtn || k == Kind::Button || k == Kind::Edit;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += "\\n";
    out += lines[i];
  }
  return out;
}

// Every property a control has, in a fixed order, for `get` and `dump`.
std::vector<std::pair<std::string, std::string>> controlProps(const Control& c) {
  std::vector<std::pair<std::string, std::string>> p = {
      {"left", std::to_string(c.left())},   {"top", std::to_string(c.top())},
      {"width", std::to_string(c.width())}, {"height", std::to_string(c.height())},
      {"visible", c.visible() ? "1" : "0"}, {"shown", c.shown() ? "1" : "0"},
      {"enabled", c.enabled() ? "1" : "0"},
  };
  if (hasCaption(c.kind())) p.emplace_back("caption", c.caption());
  if (c.kind() == Kind::Memo) p.emplace_back("text", joinLines(c.lines()));
  if (c.kind() == Kind::Picture) p.emplace_back("picture", c.pictureSource());
  if (c.kind() == Kind::Label || c.kind() == Kind::Panel) p.emplace_back("fontcolor", hexColor(c.font().color));
  if (c.kind() == Kind::Label || c.kind() == Kind::Panel || c.kind() == Kind::Shape)
    p.emplace_back("color", hexColor(c.color()));
  if (c.kind() == Kind::Gauge) {
    p.emplace_back("value", std::to_string(c.value()));
    p.emplace_back("forecolor", hexColor(c.foreColor()));
  }
  return p;
}

std::vector<std::pair<std::string, std::string>> timerProps(const Timer& t) {
  return {{"enabled", t.enabled() ? "1" : "0"}, {"interval", std::to_string(t.interval())}};
}

// A script line: the command, the words after it, and all after it as one
// text for the commands whose last argument is the rest of the line.
struct Line {
  std::string cmd;
  std::vector<std::string> words;
  std::string rest;  // after the command, leading spaces removed
};

Line cut(const std::string& text) {
  Line l;
  std::istringstream in(text);
  in >> l.cmd;
  std::getline(in, l.rest);
  if (!l.rest.empty() && l.rest.front() == ' ') l.rest.erase(0, l.rest.find_first_not_of(' '));
  std::istringstream words(l.rest);
  for (std::string w; words >> w;) l.words.push_back(w);
  return l;
}

class Interpreter {
 public:
  explicit Interpreter(Session& s) : s_(s) {}

  // Runs one line; false when the program is to end. What it prints is kept
  // in printed() so that a refused line prints nothing at all.
  bool run(const std::string& text);
  const std::string& printed() const { return printed_; }

 private:
  struct Command {
    const char* name;
    std::size_t words;  // the words it takes (with `rest`: before the rest of the line)
    bool rest;          // the rest of the line is its last argument
    bool (Interpreter::*run)(const Line&);
  };
  static const Command kCommands[];

  bool wait(const Line& l) {
    // A day of virtual time is far beyond any shift; a longer wait would keep
    // the runner busy for minutes.
    constexpr std::int32_t kLongestWait = 24 * 3600 * 1000;
    const std::int32_t ms = int32(l.words[0]);
    if (ms < 0) throw BadLine{"negative wait"};
    if (ms > kLongestWait) throw BadLine{"čekání delší než 24 hodin (86400000 ms) runner odmítá"};
    s_.wait(ms);
    return true;
  }
  // The one letter a key command takes.
  static char letter(const Line& l) {
    const std::string& k = l.words[0];
    if (k.size() != 1 || !std::isalpha(static_cast<unsigned char>(k[0]))) throw BadLine{l.cmd + " takes one letter"};
    return k[0];
  }
  bool key(const Line& l) {
    const char k = letter(l);
    if (live()) g().key(k);
    return true;
  }
  // A letter's key down (with `repeat`: an auto-repeat of the keyboard) or up.
  bool keyDown(const Line& l) {
    const char k = letter(l);
    if (l.words.size() > 2 || (l.words.size() == 2 && l.words[1] != "repeat"))
      throw BadLine{"keydown takes a letter and repeat"};
    if (live()) g().keyDown(k, l.words.size() == 2);
    return true;
  }
  bool keyUp(const Line& l) {
    const char k = letter(l);
    if (live()) g().keyUp(k);
    return true;
  }
  // Keys that are no letter: Escape pauses and goes on.
  bool press(const Line& l) {
    if (l.words[0] != "escape") throw BadLine{"press takes escape"};
    if (live()) g().pressEscape();
    return true;
  }
  // The window losing (out) or regaining (in) the keyboard focus.
  bool focus(const Line& l) {
    if (l.words[0] != "out" && l.words[0] != "in") throw BadLine{"focus takes in or out"};
    if (l.words[0] == "out" && live()) g().loseFocus();
    return true;
  }
  // A control of the gamepad down or up, repeating on the virtual clock.
  bool pad(const Line& l) {
    static const std::pair<const char*, PadControl> kNames[] = {{"a", PadControl::A},
                                                                {"b", PadControl::B},
                                                                {"x", PadControl::X},
                                                                {"y", PadControl::Y},
                                                                {"start", PadControl::Start},
                                                                {"lt", PadControl::LeftTrigger},
                                                                {"rt", PadControl::RightTrigger}};
    const PadControl* found = nullptr;
    for (const auto& [name, c] : kNames)
      if (l.words[0] == name) found = &c;
    if (!found || (l.words[1] != "down" && l.words[1] != "up"))
      throw BadLine{"pad takes a b x y start lt rt, down or up"};
    if (live()) s_.pad().set(g(), 0, *found, l.words[1] == "down", s_.now());
    return true;
  }
  // The gamepad is pulled out: whatever it held is let go.
  bool unplug(const Line&) {
    s_.pad().drop(0);
    return true;
  }
  bool click(const Line& l) {
    const Control& c = control(l.words[0]);
    if (live()) s_.clickControl(c);
    return true;
  }
  bool move(const Line& l) {
    const Control& c = control(l.words[0]);
    if (live()) s_.moveToControl(c);
    return true;
  }
  bool clickAt(const Line& l) {
    const int x = int32(l.words[0]), y = int32(l.words[1]);
    if (live()) g().click(x, y);
    return true;
  }
  bool moveAt(const Line& l) {
    const int x = int32(l.words[0]), y = int32(l.words[1]);
    if (live()) g().mouseMove(x, y);
    return true;
  }
  bool get(const Line& l) {
    auto [name, prop] = dotted(l.words[0]);
    print(l.words[0], getProp(name, prop));
    return true;
  }
  bool getVar(const Line& l) {
    print(l.words[0], std::to_string(*var(l.words[0])));
    return true;
  }
  bool set(const Line& l) {
    const std::string& target = l.words[0];
    auto [name, prop] = dotted(target);
    setProp(name, prop, l.rest.size() > target.size() ? l.rest.substr(target.size() + 1) : "");
    return true;
  }
  bool setVar(const Line& l) {
    std::int32_t* v = var(l.words[0]);
    *v = int32(l.words[1]);
    return true;
  }
  bool activityNow(const Line&) {
    print("activity", std::string(activityName(activity(g()))));
    return true;
  }
  // The game clock's rate now, in percent of the real one.
  bool timeScaleNow(const Line&) {
    print("timescale", std::to_string(timeScale(g())));
    return true;
  }
  bool layers(const Line&) {
    for (const std::string& l : s_.layers().drain()) printed_ += l + '\n';
    return true;
  }
  bool volume(const Line& l) {
    const VolumeLayer layer = volumeLayer(l.words[0]);
    const int percent = int32(l.words[1]);
    if (live()) setVolume(g(), layer, percent);
    return true;
  }
  // A setting of the settings file by its key: printed, or set as the
  // pause's switches and the volume keys set it (nothing is written).
  bool setting(const Line& l) {
    const std::string& key = l.words[0];
    if (l.words.size() > 2) throw BadLine{"unexpected argument '" + l.words[2] + "'"};
    if (!settingText(g().settings, key)) throw BadLine{"unknown setting '" + key + "'"};
    if (l.words.size() == 1) {
      print(key, *settingText(g().settings, key));
      return true;
    }
    if (!setSetting(g().settings, key, l.words[1])) throw BadLine{"malformed value '" + l.words[1] + "'"};
    applyVolumes(g());
    showAidSwitches(g());
    return true;
  }
  bool sounds(const Line&) {
    for (const std::string& p : s_.sound().drain()) printed_ += "sound " + p + '\n';
    return true;
  }
  bool errors(const Line&) {
    for (const std::string& e : s_.errors().drain()) printed_ += "error " + e + '\n';
    return true;
  }
  bool shot(const Line& l) {
    if (l.rest.empty()) throw BadLine{"shot needs a file name"};
    const Frame& f = s_.frame();
    Image img;
    img.width = f.width;
    img.height = f.height;
    img.pixels.assign(f.pixels.begin(), f.pixels.end());
    auto png = codec::encodePng(img);
    std::ofstream file(l.rest, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) throw BadLine{"cannot write " + l.rest};
    return true;
  }
  // The recording so far, as a drive file.
  bool record(const Line& l) {
    if (l.rest.empty()) throw BadLine{"record needs a file name"};
    if (!replaceFile(l.rest, formatDrive(g().recording.upToNow(g())))) throw BadLine{"cannot write " + l.rest};
    return true;
  }
  // The session becomes a replay of the file; one that cannot be played is
  // reported as the game reports it and changes nothing.
  bool replay(const Line& l) {
    if (l.rest.empty()) throw BadLine{"replay needs a file name"};
    auto drive = loadDrive(l.rest);
    if (auto* d = std::get_if<Drive>(&drive))
      s_.startReplay(std::move(*d));
    else
      s_.errors().report(std::get<std::string>(drive));
    return true;
  }
  // The line driven: printed, or chosen as the campaign's switch chooses it
  // (on the main menu, with no evaluation waiting).
  bool line(const Line& l) {
    if (l.words.size() > 1) throw BadLine{"unexpected argument '" + l.words[1] + "'"};
    if (l.words.empty()) {
      printed_ += "line " + std::to_string(g().line.number()) + '\n';
      return true;
    }
    const std::int32_t n = int32(l.words[0]);
    const std::vector<int> lines = g().line.numbers();
    if (std::find(lines.begin(), lines.end(), n) == lines.end()) throw BadLine{"unknown line " + l.words[0]};
    if (live() && !g().chooseLine(n)) throw BadLine{"the line is chosen on the main menu, with no evaluation waiting"};
    return true;
  }
  bool close(const Line&) {
    g().close();
    return false;
  }
  bool dump(const Line&) {
    for (const Control* c : g().scene.controls())
      for (auto& [k, v] : controlProps(*c)) print(c->name() + '.' + k, v);
    for (const Timer* t : g().scene.scheduler().timers())
      for (auto& [k, v] : timerProps(*t)) print(t->name() + '.' + k, v);
    for (std::size_t i = 0; i < kVarCount; ++i) print(kVarTable[i].name, std::to_string(g().v.*kVarTable[i].member));
    return true;
  }

  // Input reaches the game only outside a replay.
  bool live() const { return !s_.replaying(); }
  void print(const std::string& name, const std::string& value) { printed_ += name + '=' + value + '\n'; }
  static std::pair<std::string, std::string> dotted(const std::string& s) {
    auto dot = s.find('.');
    if (dot == std::string::npos) throw BadLine{"expected NAME.PROP, got '" + s + "'"};
    return {s.substr(0, dot), s.substr(dot + 1)};
  }
  static VolumeLayer volumeLayer(const std::string& name) {
    if (name == "engine") return VolumeLayer::Engine;
    if (name == "announcements") return VolumeLayer::Announcements;
    if (name == "effects") return VolumeLayer::Effects;
    throw BadLine{"unknown volume '" + name + "'"};
  }
  Control& control(const std::string& name) {
    Control* c = g().scene.find(name);
    if (!c || c->kind() == Kind::Window) throw BadLine{"unknown control '" + name + "'"};
    return *c;
  }
  std::int32_t* var(const std::string& name) {
    std::int32_t* v = findVar(g().v, name);
    if (!v) throw BadLine{"unknown variable '" + name + "'"};
    return v;
  }
  std::string getProp(const std::string& name, const std::string& prop) {
    if (Timer* t = g().scene.scheduler().find(name)) {
      for (auto& [k, v] : timerProps(*t))
        if (k == prop) return v;
      throw BadLine{"unknown property '" + prop + "'"};
    }
    for (auto& [k, v] : controlProps(control(name)))
      if (k == prop) return v;
    throw BadLine{"unknown property '" + prop + "'"};
  }
  void setProp(const std::string& name, const std::string& prop, const std::string& value) {
    if (Timer* t = g().scene.scheduler().find(name)) {
      if (prop == "enabled")
        t->setEnabled(flag(value));
      else if (prop == "interval")
        t->setInterval(int32(value));
      else
        throw BadLine{"unknown property '" + prop + "'"};
      return;
    }
    Control& c = control(name);
    if (prop == "left")
      c.setLeft(int32(value));
    else if (prop == "top")
      c.setTop(int32(value));
    else if (prop == "width")
      c.setWidth(int32(value));
    else if (prop == "height")
      c.setHeight(int32(value));
    else if (prop == "visible")
      c.setVisible(flag(value));
    else if (prop == "enabled")
      c.setEnabled(flag(value));
    else if (prop == "caption" && hasCaption(c.kind()))
      c.setCaption(value);
    else
      throw BadLine{"unknown property '" + prop + "'"};
  }

  // The session's game: a replay puts another in its place.
  Game& g() { return s_.game(); }
  Session& s_;
  std::string printed_;
};

// clang-format off
const Interpreter::Command Interpreter::kCommands[] = {
  // name       words  rest   run
  {"wait",      1,     false, &Interpreter::wait},
  {"key",       1,     false, &Interpreter::key},
  {"click",     1,     false, &Interpreter::click},
  {"move",      1,     false, &Interpreter::move},
  {"clickat",   2,     false, &Interpreter::clickAt},
  {"moveat",    2,     false, &Interpreter::moveAt},
  {"get",       1,     false, &Interpreter::get},
  {"var",       1,     false, &Interpreter::getVar},
  {"set",       1,     true,  &Interpreter::set},     // set NAME.PROP VALUE: a caption may hold blanks
  {"setvar",    2,     false, &Interpreter::setVar},
  {"sounds",    0,     false, &Interpreter::sounds},
  {"errors",    0,     false, &Interpreter::errors},
  {"shot",      0,     true,  &Interpreter::shot},    // shot FILE: a file name may hold blanks
  {"close",     0,     false, &Interpreter::close},
  {"dump",      0,     false, &Interpreter::dump},
  {"layers",    0,     false, &Interpreter::layers},  // the sound layers beside the effect channel
  {"volume",    2,     false, &Interpreter::volume},  // volume engine|announcements|effects PERCENT
  {"press",     1,     false, &Interpreter::press},   // press escape: the pause key
  {"focus",     1,     false, &Interpreter::focus},   // focus out|in: the window's keyboard focus
  {"pad",       2,     false, &Interpreter::pad},     // pad a|b|x|y|start|lt|rt down|up
  {"unplug",    0,     false, &Interpreter::unplug},  // the gamepad is pulled out
  {"activity",  0,     false, &Interpreter::activityNow},  // what the player is doing now
  {"setting",   1,     true,  &Interpreter::setting},      // setting KEY [VALUE]: a key of the settings file
  {"keydown",   1,     true,  &Interpreter::keyDown},      // keydown L [repeat]: a letter's key goes down
  {"keyup",     1,     false, &Interpreter::keyUp},        // keyup L: and up
  {"timescale", 0,     false, &Interpreter::timeScaleNow}, // the game clock's rate, percent
  {"record",    0,     true,  &Interpreter::record},  // record FILE: the recording so far
  {"replay",    0,     true,  &Interpreter::replay},  // replay FILE: the session plays the file
  {"line",      0,     true,  &Interpreter::line},    // line [N]: the line driven, or choose line N
};
// clang-format on

bool Interpreter::run(const std::string& text) {
  printed_.clear();
  const Line l = cut(text);
  for (const Command& c : kCommands) {
    if (l.cmd != c.name) continue;
    if (l.words.size() < c.words) throw BadLine{"missing argument"};
    if (!c.rest && l.words.size() > c.words) throw BadLine{"unexpected argument '" + l.words[c.words] + "'"};
    return (this->*c.run)(l);
  }
  throw BadLine{"unknown command '" + l.cmd + "'"};
}

}  // namespace

int runScript(Session& session, std::istream& in, std::ostream& out, std::ostream& err) {
  Interpreter interp(session);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    line.erase(0, first);
    try {
      bool goOn = interp.run(line);
      out << interp.printed();
      out.flush();
      if (!goOn) return 0;
    } catch (const BadLine& bad) {
      err << "line " << number << ": " << bad.what << ": " << line << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace kz
