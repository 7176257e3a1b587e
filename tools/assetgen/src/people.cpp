// Drawing people: a walking or standing figure in profile, and a standing
// figure seen from the front or the back.
#include "people.h"

#include <cmath>

#include "draw.h"
#include "palette.h"

namespace ag {
namespace {

// Draws a person described by an Outfit as layered cairo shapes, either in profile or from the
// front or back. Both entry points save the context, move the origin to the feet and restore it at
// the end, so body parts lie at negative y and sizes are multiples of s, the height divided by 68.
// For a walker, the pose becomes limb angles, the angles become joints, and the front hand's
// position decides where most carried things go. Painting runs from the far side to the near one,
// so the order of calls is what hides one part behind another.
struct Pt {
  double x, y;
};

// Strokes the bent line a-b-c twice: first 1.6 wider in the ink tone, then at width w in the
// colour itself, which leaves a rim of 0.8 on either side. The first stroke must preserve the path
// for the second. The path has to be empty on entry, or its leftovers would be stroked too, and
// the round cap stays set on the context until the caller restores it.
void limb(cairo_t* cr, Pt a, Pt b, Pt c, double w, Rgb col) {
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setColor(cr, ink(col));
  cairo_set_line_width(cr, w + 1.6);
  cairo_stroke_preserve(cr);
  setColor(cr, col);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

// Angle 0 points straight down and a positive one leans towards +x, hence sine for x and cosine
// for y. From a hip at (0, -31), an angle of 0.36 and a length of 15.5 give a knee at about (5.5,
// -16.5).
Pt at(Pt from, double angle, double len) { return {from.x + std::sin(angle) * len, from.y + std::cos(angle) * len}; }

// The hat or headwear of a head in profile.
void hatProfile(cairo_t* cr, const Outfit& o, Pt c, double r) {
  // Sizes are multiples of the head radius r, and the face looks towards +x; a figure walking left
  // is mirrored by drawWalker, not here.
  switch (o.hat) {
    case Hat::Trilby:
      rect(cr, c.x - r * 1.4, c.y - r * 0.75, r * 2.8, r * 0.3);
      paint(cr, darker(o.top, 0.3), Look::flat(0.8));
      roundedRect(cr, c.x - r * 0.85, c.y - r * 1.45, r * 1.7, r * 0.8, r * 0.3);
      paint(cr, darker(o.top, 0.3), Look{0.8, 0.3, 0.1});
      break;
    case Hat::Cap:
      cairo_arc(cr, c.x, c.y - r * 0.2, r * 1.02, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      paint(cr, hex(0xD8402E), Look::flat(0.8));
      // The peak runs from 0.4 r to 1.4 r ahead of the centre, so it juts out past the face on the
      // right.
      rect(cr, c.x + r * 0.4, c.y - r * 0.35, r * 1.0, r * 0.28);
      paint(cr, hex(0xD8402E), Look::flat(0.6));
      break;
    case Hat::Scarf:
      // cairo_arc joins a current point to its start with a straight line, so the path is emptied
      // first.
      cairo_new_path(cr);
      // Angles grow clockwise on screen: the arc starts under the chin, passes the back of the
      // head and the crown and stops above the brow. The two lines then cut back inside the circle
      // and leave the face free.
      cairo_arc(cr, c.x, c.y, r * 1.12, M_PI * 0.55, M_PI * 1.85);
      cairo_line_to(cr, c.x + r * 0.3, c.y - r * 0.2);
      cairo_line_to(cr, c.x - r * 0.1, c.y + r * 1.1);
      cairo_close_path(cr);
      paint(cr, hex(0xC9483B), Look{0.8, 0.2, 0.1});
      circle(cr, c.x - r * 0.3, c.y - r * 0.4, r * 0.14);
      circle(cr, c.x - r * 0.7, c.y + r * 0.2, r * 0.14);
      setColor(cr, pal::kWhite);
      cairo_fill(cr);
      break;
    case Hat::Headphones:
      cairo_arc(cr, c.x, c.y, r * 1.12, M_PI * 1.1, M_PI * 1.9);
      stroke(cr, hex(0x2A2D33), r * 0.28);
      circle(cr, c.x - r * 0.1, c.y + r * 0.05, r * 0.42);
      paint(cr, hex(0x2A2D33), Look::flat(0.6));
      break;
    case Hat::Beret:
      ellipse(cr, c.x - r * 0.1, c.y - r * 0.85, r * 1.1, r * 0.45);
      paint(cr, hex(0x2F4E8C), Look::flat(0.8));
      break;
    case Hat::None:
      break;
  }
}

// Layers the head from back to front: loose hair, skull, face, hair on top, curls and finally the
// hat, which must cover the hair.
void headProfile(cairo_t* cr, const Outfit& o, Pt c, double r) {
  // Hair behind the head first, for buns and ponytails.
  if (o.hairStyle == Hair::Ponytail) {
    cairo_move_to(cr, c.x - r * 0.8, c.y - r * 0.3);
    cairo_curve_to(cr, c.x - r * 2.0, c.y, c.x - r * 1.8, c.y + r * 1.4, c.x - r * 1.3, c.y + r * 1.8);
    stroke(cr, o.hair, r * 0.7);
  }
  if (o.hairStyle == Hair::Bun) {
    circle(cr, c.x - r * 0.95, c.y - r * 0.55, r * 0.5);
    paint(cr, o.hair, Look::flat(1));
  }
  if (o.hairStyle == Hair::Long) {
    roundedRect(cr, c.x - r * 1.05, c.y - r * 0.6, r * 1.2, r * 2.3, r * 0.5);
    paint(cr, o.hair, Look::flat(1));
  }
  circle(cr, c.x, c.y, r);
  paint(cr, o.skin, Look{1.1, 0.2, 0.1});
  // Nose and eye towards the right.
  circle(cr, c.x + r * 0.98, c.y + r * 0.1, r * 0.22);
  setColor(cr, o.skin);
  cairo_fill(cr);
  circle(cr, c.x + r * 0.5, c.y - r * 0.15, r * 0.16);
  setColor(cr, pal::kInk);
  cairo_fill(cr);
  // Hair on the top and back of the head.
  if (o.hairStyle != Hair::Bald) {
    cairo_new_path(cr);
    // The radius of 1.04 r lets the hair hide the skull's edge. The arc runs from low at the back
    // over the crown to the forehead, and the curve returns through the head so that eye and nose
    // stay uncovered.
    cairo_arc(cr, c.x, c.y, r * 1.04, M_PI * 0.8, M_PI * 1.92);
    cairo_line_to(cr, c.x + r * 0.2, c.y - r * 0.35);
    cairo_curve_to(cr, c.x - r * 0.1, c.y - r * 0.1, c.x - r * 0.3, c.y + r * 0.5, c.x - r * 0.55, c.y + r * 0.9);
    cairo_close_path(cr);
    paint(cr, o.hair, Look{1.0, 0.25, 0.1});
  } else {
    // A bald head keeps only a short fringe of hair at the back.
    cairo_arc(cr, c.x, c.y, r * 1.02, M_PI * 0.75, M_PI * 1.05);
    stroke(cr, o.hair, r * 0.35);
  }
  if (o.hairStyle == Hair::Curly)
    for (int k = 0; k < 5; ++k) {
      // Five curls at 0.95, 1.15, 1.35, 1.55 and 1.75 pi, from the back of the head over the crown
      // to the forehead.
      double a = M_PI * (0.95 + 0.2 * k);
      circle(cr, c.x + std::cos(a) * r, c.y + std::sin(a) * r, r * 0.34);
      paint(cr, o.hair, Look::flat(0.8));
    }
  hatProfile(cr, o, c, r);
}

// Limb angles of a pose; positive swings forward (to the right).
struct Gait {
  // Angles are in radians. A knee value is added to its leg's angle to give the shin's direction,
  // so in StepA the back shin points at -0.36 - 0.25 = -0.61. Arms swing against the leg of the
  // same side.
  double legF, legB, kneeF, kneeB, armF, armB;
};

Gait gaitOf(Pose pose) {
  switch (pose) {
    case Pose::StepA:
      return {0.36, -0.36, 0.0, -0.25, -0.38, 0.38};
    case Pose::StepB:
      // The passing step: the legs nearly meet, and the bent back knee lifts that foot. At s = 1
      // and stride 1 it ends about 3.2 above the ground, while the front foot stays almost on it.
      return {0.08, -0.1, 0, -0.55, -0.1, 0.12};
    case Pose::Stand:
      return {0.04, -0.04, 0, 0, -0.05, 0.05};
  }
  // A value outside the three poses gets zero angles, that is, straight hanging limbs.
  return {};
}

// The skirt over the hips of a figure in profile.
void profileSkirt(cairo_t* cr, const Outfit& o, double s) {
  // Build widens the figure only sideways; heights depend on s alone.
  const double b = o.build;
  polygon(cr, {{-5.4 * s * b, -33 * s}, {5.4 * s * b, -33 * s}, {8 * s * b, -17 * s}, {-8 * s * b, -17 * s}});
  paint(cr, o.bottom, Look{1.1, 0.2, 0.25});
}

// Things a walker carries in the front hand, or on a strap over the shoulder.
void carried(cairo_t* cr, const Outfit& o, Pt hand, double s) {
  switch (o.extra) {
    case Extra::Briefcase:
      roundedRect(cr, hand.x - 4 * s, hand.y + 1 * s, 9 * s, 7 * s, 1.2 * s);
      paint(cr, hex(0x5A3A22), Look{1.0, 0.3, 0.2});
      break;
    case Extra::ShoppingBag:
      rect(cr, hand.x - 3.5 * s, hand.y + 1.5 * s, 7.5 * s, 9 * s);
      paint(cr, hex(0xF2E6C9), Look{1.0, 0.2, 0.2});
      circle(cr, hand.x + 0.3 * s, hand.y + 1 * s, 1.6 * s);
      circle(cr, hand.x + 1.3 * s, hand.y + 0.5 * s, 1.4 * s);
      setColor(cr, hex(0x5DA748));
      cairo_fill(cr);
      break;
    case Extra::Basket:
      cairo_arc(cr, hand.x, hand.y + 4 * s, 4.5 * s, 0, M_PI);
      cairo_close_path(cr);
      paint(cr, hex(0xC89A62), Look{1.0, 0.2, 0.2});
      cairo_arc(cr, hand.x, hand.y + 4 * s, 4.5 * s, M_PI, 2 * M_PI);
      stroke(cr, hex(0x8B6138), 1.0 * s);
      break;
    case Extra::Cane:
      // The cane ends at y = 0, which is the ground because the origin is at the feet, so its
      // length follows the height of the hand.
      line(cr, hand.x, hand.y, hand.x + 2 * s, 0);
      stroke(cr, hex(0x5A3A22), 1.4 * s);
      break;
    case Extra::Book:
      rect(cr, hand.x - 1 * s, hand.y - 5 * s, 3 * s, 7 * s);
      paint(cr, hex(0x2F66B3), Look::flat(0.7));
      break;
    case Extra::Umbrella:
      line(cr, hand.x, hand.y - 2 * s, hand.x + 9 * s, hand.y + 14 * s);
      stroke(cr, hex(0x2A2D33), 1.4 * s);
      break;
    case Extra::Handbag:
    // These two hang from the shoulder strap at a fixed place on the body and ignore the hand, so
    // they do not swing with the step.
    case Extra::Satchel: {
      Rgb c = o.extra == Extra::Handbag ? hex(0xB0413E) : hex(0x8B6138);
      line(cr, -2 * s, -52 * s, 4 * s, -36 * s);
      stroke(cr, darker(c, 0.3), 1.0 * s);
      roundedRect(cr, 1.5 * s, -37 * s, 7 * s, 6 * s, 1.5 * s);
      paint(cr, c, Look{1.0, 0.3, 0.2});
      break;
    }
    // Backpack and Phone end up here because drawWalker paints them itself; Newspaper is drawn
    // only by heldFront.
    default:
      break;
  }
}

}  // namespace

void drawWalker(cairo_t* cr, const Outfit& o, double footX, double footY, Pose pose, bool left) {
  cairo_save(cr);
  cairo_translate(cr, footX, footY);
  // The figure is built facing right. Mirroring after the translation flips it about footX, so a
  // point 5 ahead of the feet lands at footX - 5.
  if (left) cairo_scale(cr, -1, 1);
  // The proportions are laid out for a height of 68: a figure of 50 gets s of about 0.74, which
  // puts its hip near -22.8.
  const double s = o.height / 68, b = o.build;
  const Pt hip{0, -31 * s}, shoulder{0.5 * s, -51 * s};
  // Thigh and shin together make 31 s, the height of the hip, so a straight vertical leg ends
  // exactly at the ground.
  const double thigh = 15.5 * s, shin = 15.5 * s, upper = 11 * s, fore = 10 * s;
  Gait gait = gaitOf(pose);
  // The stride scales the swing of a step but leaves a standing pose alone: 0.36 at a stride of
  // 0.55 becomes about 0.2. The front knee is left out because it is 0 in each pose.
  if (pose != Pose::Stand)
    for (double* a : {&gait.legF, &gait.legB, &gait.kneeB, &gait.armF, &gait.armB}) *a *= o.stride;
  const Rgb legBack = darker(o.skirt ? o.skin : o.bottom, 0.15), legFront = o.skirt ? o.skin : o.bottom;
  const double legW = (o.skirt ? 3.2 : 4.6) * s * b;
  auto leg = [&](double a, double k, Rgb c) {
    Pt knee = at(hip, a, thigh), foot = at(knee, a + k, shin);
    limb(cr, hip, knee, foot, legW, c);
    ellipse(cr, foot.x + 1.8 * s, foot.y + 0.4 * s, 3.4 * s, 1.9 * s);
    paint(cr, o.shoes, Look::flat(0.8));
  };
  // Returns the hand's position so that the front arm can pass it on to carried().
  auto arm = [&](double a, Rgb c) {
    Pt elbow = at(shoulder, a, upper), hand = at(elbow, a - 0.25, fore);
    limb(cr, shoulder, elbow, hand, 3.4 * s * b, c);
    circle(cr, hand.x, hand.y, 1.9 * s);
    paint(cr, o.skin, Look::flat(0.7));
    return hand;
  };
  if (o.extra == Extra::Backpack) {
    roundedRect(cr, -9.5 * s, -52 * s, 6 * s, 15 * s, 2 * s);
    paint(cr, hex(0x2F8F8A), Look{1.0, 0.3, 0.2});
  }
  // The far arm and leg come before the torso, which covers their upper ends, and are a shade
  // darker to set them apart from the near ones.
  arm(gait.armB, darker(o.top, 0.15));
  leg(gait.legB, gait.kneeB, legBack);
  // Torso with a soft band of shade.
  roundedRect(cr, -5.2 * s * b, -53.5 * s, 10.4 * s * b, 24 * s, 3.5 * s);
  paint(cr, o.top, Look{1.2, 0.22, 0.25});
  if (o.skirt) profileSkirt(cr, o, s);
  leg(gait.legF, gait.kneeF, legFront);
  // Painted over the front leg, which starts at the hip, so that the thigh shows only below the
  // hem at -17 s.
  if (o.skirt) profileSkirt(cr, o, s);
  Pt hand{0, 0};
  // The phone arm ignores the gait: elbow and hand are fixed, so the hand stays up by the head in
  // both steps.
  if (o.extra == Extra::Phone) {
    Pt elbow{4 * s, -42 * s};
    limb(cr, shoulder, elbow, {3 * s, -58 * s}, 3.4 * s, o.top);
    rect(cr, 3.5 * s, -62 * s, 2.2 * s, 5 * s);
    paint(cr, hex(0x2A2D33), Look::flat(0.6));
    hand = {3 * s, -58 * s};
  } else {
    hand = arm(gait.armF, o.top);
  }
  carried(cr, o, hand, s);
  // Neck and head.
  rect(cr, -1.2 * s, -57 * s, 3 * s, 4 * s);
  setColor(cr, o.skin);
  cairo_fill(cr);
  // The head overlaps the top of the neck by 0.6 s, as its lower edge is at -56.4 s and the neck
  // starts at -57 s.
  headProfile(cr, o, {1 * s, -62 * s}, 5.6 * s);
  cairo_restore(cr);
}

namespace {

// Legs, arms, hands, torso and skirt of a figure facing the viewer (or
// turned away: the body is the same).
void bodyFront(cairo_t* cr, const Outfit& o, double s) {
  const double b = o.build;
  const double legW = (o.skirt ? 3.0 : 4.4) * s * b;
  Rgb legs = o.skirt ? o.skin : o.bottom;
  for (int side : {-1, 1}) {
    limb(cr, {side * 2.8 * s * b, -31 * s}, {side * 3.0 * s * b, -16 * s}, {side * 3.0 * s * b, -1.5 * s}, legW, legs);
    ellipse(cr, side * 3.4 * s * b, -0.8 * s, 2.9 * s, 1.7 * s);
    paint(cr, o.shoes, Look::flat(0.8));
  }
  for (int side : {-1, 1})
    limb(cr, {side * 6.8 * s * b, -51 * s}, {side * 7.8 * s * b, -41 * s}, {side * 7.6 * s * b, -32 * s}, 3.3 * s * b,
         o.top);
  for (int side : {-1, 1}) {
    circle(cr, side * 7.6 * s * b, -31.5 * s, 1.8 * s);
    paint(cr, o.skin, Look::flat(0.7));
  }
  // Painted after the limbs to hide where they begin: the shoulders at 6.8 s lie inside its half
  // width of 7.2 s, and the leg tops at -31 s above its lower edge at -30 s.
  roundedRect(cr, -7.2 * s * b, -54 * s, 14.4 * s * b, 24 * s, 4 * s);
  paint(cr, o.top, Look{1.2, 0.22, 0.25});
  if (o.skirt) {
    polygon(cr, {{-7 * s * b, -32 * s}, {7 * s * b, -32 * s}, {9 * s * b, -17 * s}, {-9 * s * b, -17 * s}});
    paint(cr, o.bottom, Look{1.1, 0.2, 0.25});
  }
}

// What a standing figure holds: a backpack seen from behind, a newspaper
// read in both hands, a bag at the side.
void heldFront(cairo_t* cr, const Outfit& o, double s, bool fromBehind) {
  // The backpack shows only from behind and the newspaper only from the front; the two bags below
  // are drawn for both views.
  if (o.extra == Extra::Backpack && fromBehind) {
    roundedRect(cr, -5.5 * s, -52 * s, 11 * s, 15 * s, 2.5 * s);
    paint(cr, hex(0x2F8F8A), Look{1.0, 0.3, 0.2});
  }
  if (o.extra == Extra::Newspaper && !fromBehind) {
    polygon(cr, {{-9 * s, -50 * s}, {9 * s, -50 * s}, {8 * s, -36 * s}, {-8 * s, -36 * s}});
    paint(cr, hex(0xF2F0E8), Look{1.0, 0.1, 0.2});
    for (int k = 0; k < 4; ++k) {
      // Four lines of print at -47, -44, -41 and -38, inside the sheet that runs from -50 to -36.
      line(cr, -6 * s, (-47 + k * 3) * s, 6 * s, (-47 + k * 3) * s);
      stroke(cr, hex(0x9A9A9A), 0.8 * s);
    }
    rect(cr, -6 * s, -49 * s, 5 * s, 3 * s);
    setColor(cr, hex(0xD83A30));
    cairo_fill(cr);
    for (int side : {-1, 1}) {
      circle(cr, side * 9 * s, -43 * s, 1.8 * s);
      paint(cr, o.skin, Look::flat(0.7));
    }
  }
  if (o.extra == Extra::ShoppingBag) {
    rect(cr, 5.5 * s, -31 * s, 7 * s, 9 * s);
    paint(cr, hex(0xF2E6C9), Look{1.0, 0.2, 0.2});
  }
  if (o.extra == Extra::Handbag) {
    roundedRect(cr, -11 * s, -36 * s, 6 * s, 5 * s, 1.5 * s);
    paint(cr, hex(0xB0413E), Look{1.0, 0.3, 0.2});
  }
}

// The head facing the viewer (face and fringe) or turned away (all hair),
// with its hat.
void headFront(cairo_t* cr, const Outfit& o, Pt c, double r, bool fromBehind) {
  const double s = o.height / 68;
  // Long hair shows in both views, a ponytail only from behind. It is painted before the skull so
  // that it appears to fall behind it.
  if (o.hairStyle == Hair::Long || (fromBehind && o.hairStyle == Hair::Ponytail)) {
    roundedRect(cr, c.x - r * 1.05, c.y - r * 0.4, r * 2.1, r * (fromBehind ? 2.4 : 2.0), r * 0.6);
    paint(cr, o.hair, Look::flat(1));
  }
  circle(cr, c.x, c.y, r);
  // Seen from behind the skull itself takes the hair colour, except on a bald head, which stays
  // skin in both views.
  paint(cr, fromBehind && o.hairStyle != Hair::Bald ? o.hair : o.skin, Look{1.1, 0.2, 0.1});
  if (!fromBehind) {
    for (int side : {-1, 1}) {
      // The eyes are set about x = 0 rather than c.x, so the head must be centred on the origin,
      // as drawStanding does.
      circle(cr, side * r * 0.38, c.y - r * 0.1, r * 0.14);
      setColor(cr, pal::kInk);
      cairo_fill(cr);
    }
    // With y downwards, this arc is the lower part of the circle, so the mouth curves up at its
    // ends.
    cairo_arc(cr, c.x, c.y + r * 0.2, r * 0.35, 0.4, M_PI - 0.4);
    stroke(cr, darker(o.skin, 0.45), 0.8 * s);
    if (o.hairStyle != Hair::Bald) {
      cairo_new_path(cr);
      cairo_arc(cr, c.x, c.y, r * 1.04, M_PI * 1.0, M_PI * 2.0);
      // The fringe's lower edge rises to about 0.41 r above the centre in the middle, three
      // quarters of the control points' 0.55 r, which keeps it clear of the eyes.
      cairo_curve_to(cr, c.x + r * 0.6, c.y - r * 0.55, c.x - r * 0.6, c.y - r * 0.55, c.x - r * 1.04, c.y);
      cairo_close_path(cr);
      paint(cr, o.hair, Look{1.0, 0.25, 0.1});
    }
  } else if (o.hairStyle == Hair::Bun) {
    circle(cr, c.x, c.y - r * 0.7, r * 0.5);
    paint(cr, o.hair, Look::flat(1));
  }
  // Headphones match no branch here, so this view shows the head without them.
  if (o.hat == Hat::Trilby) {
    rect(cr, c.x - r * 1.45, c.y - r * 0.8, r * 2.9, r * 0.3);
    paint(cr, darker(o.top, 0.3), Look::flat(0.8));
    roundedRect(cr, c.x - r * 0.85, c.y - r * 1.5, r * 1.7, r * 0.8, r * 0.3);
    paint(cr, darker(o.top, 0.3), Look{0.8, 0.3, 0.1});
  } else if (o.hat == Hat::Cap) {
    cairo_arc(cr, c.x, c.y - r * 0.2, r * 1.02, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    paint(cr, hex(0xD8402E), Look::flat(0.8));
  } else if (o.hat == Hat::Scarf) {
    cairo_arc(cr, c.x, c.y, r * 1.1, M_PI * 0.9, M_PI * 2.1);
    cairo_close_path(cr);
    paint(cr, hex(0xC9483B), Look{0.8, 0.2, 0.1});
  } else if (o.hat == Hat::Beret) {
    ellipse(cr, c.x, c.y - r * 0.85, r * 1.1, r * 0.45);
    paint(cr, hex(0x2F4E8C), Look::flat(0.8));
  }
}

}  // namespace

// Paints the body, then what it holds, then neck and head, with the point between the feet at (cx,
// footY). Nothing is mirrored: fromBehind only changes the held things and the head, and the pose
// is fixed.
void drawStanding(cairo_t* cr, const Outfit& o, double cx, double footY, bool fromBehind) {
  cairo_save(cr);
  cairo_translate(cr, cx, footY);
  const double s = o.height / 68;
  bodyFront(cr, o, s);
  heldFront(cr, o, s, fromBehind);
  rect(cr, -1.6 * s, -57 * s, 3.2 * s, 4 * s);
  setColor(cr, o.skin);
  cairo_fill(cr);
  headFront(cr, o, {0, -62 * s}, 5.8 * s, fromBehind);
  cairo_restore(cr);
}

}  // namespace ag
