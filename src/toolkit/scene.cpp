/*
 * Builds a tree of controls under one window and finds which control a point or a letter reaches.
 * add() fills the tree, the creation-order list and the name index together, while the window
 * itself is only in the index. Hit testing walks paintOrder() backwards, so the control painted
 * last is tried first.
 */
#include "toolkit/scene.h"

#include <cctype>

namespace kz {

Scene::Scene(TextMetrics* metrics) : metrics_(metrics) {
  owned_.push_back(std::make_unique<Control>(*this, "Form1", Kind::Window));
  window_ = owned_.back().get();
  byName_[window_->name()] = window_;
}

Control& Scene::add(Control* parent, std::string name, Kind kind) {
  owned_.push_back(std::make_unique<Control>(*this, name, kind));
  Control* c = owned_.back().get();
  (parent ? parent : window_)->adopt(c);
  order_.push_back(c);
  // A repeated name makes find() return the newer control; the older one stays in the tree and the
  // list.
  byName_[std::move(name)] = c;
  return *c;
}

Control* Scene::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

std::vector<Control*> Scene::paintOrder(const Control& parent) {
  std::vector<Control*> out;
  out.reserve(parent.children().size());
  for (Control* c : parent.children())
    if (!ownsSurface(c->kind())) out.push_back(c);
  for (Control* c : parent.children())
    if (ownsSurface(c->kind())) out.push_back(c);
  return out;
}

Control* Scene::hitIn(Control& parent, int x, int y) const {
  // x, y are relative to `parent`; the topmost child is the last painted.
  auto order = paintOrder(parent);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    Control* c = *it;
    if (!c->visible()) continue;
    // Subtracting in 64 bits keeps extreme positions from overflowing. With left 100 and width 50,
    // x 149 gives 49 and hits; 150 gives 50 and misses.
    const std::int64_t lx = std::int64_t{x} - c->left(), ly = std::int64_t{y} - c->top();
    if (lx < 0 || ly < 0 || lx >= c->width() || ly >= c->height()) continue;
    if (c->kind() == Kind::Panel) {
      Control* inner = hitIn(*c, static_cast<int>(lx), static_cast<int>(ly));
      // A panel takes the hit itself where none of its children does.
      return inner ? inner : c;
    }
    return c;
  }
  return nullptr;
}

Control* Scene::hitTest(int x, int y) const {
  if (x < 0 || y < 0 || x >= window_->width() || y >= window_->height()) return nullptr;
  Control* c = hitIn(*window_, x, y);
  return c ? c : window_;
}

Control* Scene::mnemonicTarget(char letter) const {
  letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (Control* c : order_) {
    if (c->kind() != Kind::BitBtn && c->kind() != Kind::Button) continue;
    // An unusable button doesn't block its letter: a later usable one can still take it.
    if (c->mnemonic() == letter && c->usable()) return c;
  }
  return nullptr;
}

}  // namespace kz
