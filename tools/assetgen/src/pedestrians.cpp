// The pedestrians: ten figures in two steps each, and the standing figure.
#include <string>

#include "canvas.h"
#include "catalogue.h"
#include "people.h"

namespace ag {
namespace {

// The ten walkers: five walking left, five walking right. Figure 2 of each
// direction walks for two pedestrians of one pavement at once, in step
// (Chodec2 and Chodec7, Chodec9 and Chodec14): schoolchildren in their
// school's navy and red caps, so that two side by side read as classmates on
// their way, not as one person drawn twice.
constexpr Rgb kUniform = hex(0x2A3F7A);
const Outfit kLeftWalkers[5] = {
    {hex(0xF1C7A1), hex(0x3B2A20), hex(0x2F4E8C), hex(0x2A3550), hex(0x2A2018), Hair::Short, Hat::None,
     Extra::Briefcase, false, 69, 1.0},
    {hex(0xF4D3B5), hex(0x6B3A22), kUniform, hex(0x5C6470), hex(0x2A2018), Hair::Ponytail, Hat::Cap, Extra::Backpack,
     true, 50, 0.9},
    {hex(0xE9B98F), hex(0xC8C8C8), hex(0x6E7680), hex(0x4A4A52), hex(0x2A2018), Hair::Bald, Hat::Trilby, Extra::Cane,
     false, 65, 1.0},
    {hex(0xF1C7A1), hex(0x2A1E18), hex(0xF2C230), hex(0x3A5C8C), hex(0xE8E8E8), Hair::Long, Hat::None, Extra::Umbrella,
     false, 64, 1.0},
    {hex(0xC98B5E), hex(0xF2D06B), hex(0x5FAF6B), hex(0x5FAF6B), hex(0xE8E0D0), Hair::Ponytail, Hat::None,
     Extra::ShoppingBag, true, 66, 0.95},
};
const Outfit kRightWalkers[5] = {
    {hex(0xE9B98F), hex(0x2A1E18), hex(0xF08A24), hex(0x3A5C8C), hex(0xF2F2F2), Hair::Curly, Hat::Headphones,
     Extra::None, false, 70, 1.0},
    {hex(0xE9B98F), hex(0x3B2A20), kUniform, hex(0x5C6470), hex(0x2A2018), Hair::Short, Hat::Cap, Extra::Backpack,
     false, 48, 0.9},
    {hex(0xF4D3B5), hex(0x2A1E18), hex(0x7E8794), hex(0x5C6470), hex(0x1E1E22), Hair::Long, Hat::None, Extra::Phone,
     true, 67, 0.95},
    {hex(0xC98B5E), hex(0x2A1E18), hex(0x3A5FA8), hex(0x2A3A60), hex(0x1E1E22), Hair::Short, Hat::Beret, Extra::Satchel,
     false, 69, 1.05},
    {hex(0xF1C7A1), hex(0xA0522D), hex(0xE86A9A), hex(0x3A5C8C), hex(0xF2F2F2), Hair::Ponytail, Hat::None, Extra::Book,
     false, 60, 0.95},
};

Picture walker(const Outfit& o, Pose pose, bool left, int w, int h) {
  Canvas cv(w, h, true);
  drawWalker(cv.cr(), o, w / 2.0, h - 1.5, pose, left);
  return cv.finish();
}

}  // namespace

// Each figure its own gait, so that two walkers side by side do not swing
// their legs as one: long strides, short ones, the old man's with his cane.
constexpr double kLeftStrides[5] = {1.15, 0.85, 0.55, 1.05, 1.0};
constexpr double kRightStrides[5] = {1.2, 0.7, 0.9, 1.1, 0.95};

void addPeople(Catalogue& c) {
  // The plain name and the "a" name are the two steps of one figure.
  for (int i = 0; i < 5; ++i) {
    Outfit l = kLeftWalkers[i], r = kRightWalkers[i];
    l.stride = kLeftStrides[i];
    r.stride = kRightStrides[i];
    const std::string n = std::to_string(i + 1);
    c.bmp(Tree::Data, "Chodci/ChodecVlevo" + n + ".bmp", [l] { return walker(l, Pose::StepA, true, 25, 73); });
    c.bmp(Tree::Data, "Chodci/ChodecVlevo" + n + "a.bmp", [l] { return walker(l, Pose::StepB, true, 25, 73); });
    c.bmp(Tree::Data, "Chodci/ChodecVpravo" + n + ".bmp", [r] { return walker(r, Pose::StepA, false, 25, 73); });
    c.bmp(Tree::Data, "Chodci/ChodecVpravo" + n + "a.bmp", [r] { return walker(r, Pose::StepB, false, 25, 73); });
  }
  c.bmp(Tree::Builtin, "Chodec.bmp", [] { return walker(kLeftWalkers[0], Pose::StepA, true, 26, 71); });
  // The one who stands: a man reading his paper while he waits.
  c.bmp(Tree::Builtin, "Chodec4.bmp", [] {
    Canvas cv(31, 71, true);
    Outfit o{hex(0xF1C7A1),
             hex(0x5A3A22),
             hex(0x9C6B3F),
             hex(0x3A3A44),
             hex(0x2A2018),
             Hair::Short,
             Hat::Trilby,
             Extra::Newspaper,
             false,
             66,
             1.0};
    drawStanding(cv.cr(), o, 15.5, 69.5, false);
    return cv.finish();
  });
}

}  // namespace ag
