#include "app/runner.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>

#include "shell/handlers.h"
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
  if (ec != std::errc() || p != s.data() + s.size() || s.empty()) throw BadLine{"malformed number '" + s + "'"};
  return v;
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

class Interpreter {
 public:
  Interpreter(Session& s, std::ostream& out) : s_(s), g_(s.game()), out_(out) {}

  // Returns false when the program is to end.
  bool run(const std::string& line) {
    std::istringstream in(line);
    std::string cmd;
    in >> cmd;
    std::string rest;
    std::getline(in, rest);
    if (!rest.empty() && rest.front() == ' ') rest.erase(0, rest.find_first_not_of(' '));
    auto args = split(rest);

    if (cmd == "wait") {
      need(args, 1);
      std::int64_t ms = number(args[0]);
      if (ms < 0) throw BadLine{"negative wait"};
      s_.wait(ms);
    } else if (cmd == "key") {
      need(args, 1);
      if (args[0].size() != 1 || !std::isalpha(static_cast<unsigned char>(args[0][0])))
        throw BadLine{"key takes one letter"};
      g_.key(args[0][0]);
    } else if (cmd == "press") {
      // Keys that are no letter: Escape pauses and goes on.
      need(args, 1);
      if (args[0] != "escape") throw BadLine{"press takes escape"};
      g_.dispatch(FormKeyEscape);
    } else if (cmd == "pad") {
      // A control of the gamepad down or up: a b x y start lt rt; "pad
      // unplug" disconnects it.
      need(args, 1);
      if (args[0] == "unplug") {
        s_.pad().drop(0);
      } else {
        need(args, 2);
        static const std::pair<const char*, PadControl> kNames[] = {{"a", PadControl::A},
                                                                    {"b", PadControl::B},
                                                                    {"x", PadControl::X},
                                                                    {"y", PadControl::Y},
                                                                    {"start", PadControl::Start},
                                                                    {"lt", PadControl::LeftTrigger},
                                                                    {"rt", PadControl::RightTrigger}};
        const PadControl* found = nullptr;
        for (const auto& [name, c] : kNames)
          if (args[0] == name) found = &c;
        if (!found || (args[1] != "down" && args[1] != "up"))
          throw BadLine{"pad takes a b x y start lt rt, down or up"};
        s_.pad().set(g_, 0, *found, args[1] == "down", s_.now());
      }
    } else if (cmd == "focus") {
      // The window losing (out) or regaining (in) the keyboard focus.
      need(args, 1);
      if (args[0] != "out" && args[0] != "in") throw BadLine{"focus takes in or out"};
      if (args[0] == "out") g_.dispatch(FormDeactivate);
    } else if (cmd == "click" || cmd == "move") {
      need(args, 1);
      Control& c = control(args[0]);
      if (cmd == "click")
        s_.clickControl(c);
      else
        s_.moveToControl(c);
    } else if (cmd == "clickat" || cmd == "moveat") {
      need(args, 2);
      int x = static_cast<int>(number(args[0])), y = static_cast<int>(number(args[1]));
      if (cmd == "clickat")
        g_.click(x, y);
      else
        g_.mouseMove(x, y);
    } else if (cmd == "get") {
      need(args, 1);
      auto [name, prop] = dotted(args[0]);
      out_ << name << '.' << prop << '=' << getProp(name, prop) << '\n';
    } else if (cmd == "var") {
      need(args, 1);
      out_ << args[0] << '=' << *var(args[0]) << '\n';
    } else if (cmd == "set") {
      need(args, 1);
      std::string target = args[0];
      std::string value = rest.size() > target.size() ? rest.substr(target.size() + 1) : "";
      auto [name, prop] = dotted(target);
      setProp(name, prop, value);
    } else if (cmd == "setvar") {
      need(args, 2);
      std::int64_t v = number(args[1]);
      if (v < INT32_MIN || v > INT32_MAX) throw BadLine{"value out of range"};
      *var(args[0]) = static_cast<std::int32_t>(v);
    } else if (cmd == "sounds") {
      for (const std::string& p : s_.sound().drain()) out_ << "sound " << p << '\n';
    } else if (cmd == "errors") {
      for (const std::string& e : s_.errors().drain()) out_ << "error " << e << '\n';
    } else if (cmd == "shot") {
      if (rest.empty()) throw BadLine{"shot needs a file name"};
      const Frame& f = s_.frame();
      Image img;
      img.width = f.width;
      img.height = f.height;
      img.pixels = f.pixels;
      auto png = codec::encodePng(img);
      std::ofstream file(rest, std::ios::binary);
      file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
      if (!file) throw BadLine{"cannot write " + rest};
    } else if (cmd == "close") {
      g_.close();
      return false;
    } else if (cmd == "dump") {
      for (const Control* c : g_.scene.controls())
        for (auto& [k, v] : controlProps(*c)) out_ << c->name() << '.' << k << '=' << v << '\n';
      for (const Timer* t : g_.scene.scheduler().timers())
        for (auto& [k, v] : timerProps(*t)) out_ << t->name() << '.' << k << '=' << v << '\n';
      for (std::size_t i = 0; i < kVarCount; ++i) out_ << kVarTable[i].name << '=' << g_.v.*kVarTable[i].member << '\n';
    } else {
      throw BadLine{"unknown command '" + cmd + "'"};
    }
    return true;
  }

 private:
  static std::vector<std::string> split(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
  }
  static void need(const std::vector<std::string>& args, std::size_t n) {
    if (args.size() < n) throw BadLine{"missing argument"};
  }
  static std::pair<std::string, std::string> dotted(const std::string& s) {
    auto dot = s.find('.');
    if (dot == std::string::npos) throw BadLine{"expected NAME.PROP, got '" + s + "'"};
    return {s.substr(0, dot), s.substr(dot + 1)};
  }
  Control& control(const std::string& name) {
    Control* c = g_.scene.find(name);
    if (!c || c->kind() == Kind::Window) throw BadLine{"unknown control '" + name + "'"};
    return *c;
  }
  std::int32_t* var(const std::string& name) {
    std::int32_t* v = findVar(g_.v, name);
    if (!v) throw BadLine{"unknown variable '" + name + "'"};
    return v;
  }
  std::string getProp(const std::string& name, const std::string& prop) {
    if (Timer* t = g_.scene.scheduler().find(name)) {
      for (auto& [k, v] : timerProps(*t))
        if (k == prop) return v;
      throw BadLine{"unknown property '" + prop + "'"};
    }
    for (auto& [k, v] : controlProps(control(name)))
      if (k == prop) return v;
    throw BadLine{"unknown property '" + prop + "'"};
  }
  void setProp(const std::string& name, const std::string& prop, const std::string& value) {
    if (Timer* t = g_.scene.scheduler().find(name)) {
      if (prop == "enabled")
        t->setEnabled(flag(value));
      else if (prop == "interval")
        t->setInterval(static_cast<int>(number(value)));
      else
        throw BadLine{"unknown property '" + prop + "'"};
      return;
    }
    Control& c = control(name);
    if (prop == "left")
      c.setLeft(static_cast<int>(number(value)));
    else if (prop == "top")
      c.setTop(static_cast<int>(number(value)));
    else if (prop == "width")
      c.setWidth(static_cast<int>(number(value)));
    else if (prop == "height")
      c.setHeight(static_cast<int>(number(value)));
    else if (prop == "visible")
      c.setVisible(flag(value));
    else if (prop == "enabled")
      c.setEnabled(flag(value));
    else if (prop == "caption" && hasCaption(c.kind()))
      c.setCaption(value);
    else
      throw BadLine{"unknown property '" + prop + "'"};
  }

  Session& s_;
  Game& g_;
  std::ostream& out_;
};

}  // namespace

int runScript(Session& session, std::istream& in, std::ostream& out, std::ostream& err) {
  Interpreter interp(session, out);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    line.erase(0, first);
    try {
      bool goOn = interp.run(line);
      out.flush();
      if (!goOn) return 0;
    } catch (const BadLine& bad) {
      out.flush();
      err << "line " << number << ": " << bad.what << ": " << line << '\n';
      return 2;
    }
  }
  return 0;
}

}  // namespace kz
