/*
 * Lends out UI coins and makes more when they run out. The list is kept in two runs: the first
 * _usedCoinsCount coins are lent, the rest are hidden and free.
 */
#include "meta/coins/coins_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/ui/rect_transform.h"
#include "meta/coins/ui_space.h"

namespace ui = engine::ui;

void CoinsPool::InitializePool() {
  for (int i = 0; i < _poolStartCount; ++i) AddObject();
}

void CoinsPool::AddObject() {
  if (!_coinTemplate) throw std::logic_error("CoinsPool: no coin template");
  auto* self = GetComponent<ui::RectTransform>();
  if (!self) throw std::logic_error("CoinsPool: the pool must be a UI element");
  ui::RectTransform& coin = coins::CopyUiElement(*_coinTemplate, *self);
  coin.gameObject().SetName(_coinTemplate->gameObject().name());
  coin.anchoredPosition = {0, 0};
  _coinsList.push_back(&coin);
  coin.gameObject().SetActive(false);
}

ui::RectTransform* CoinsPool::GetObjFromPool() {
  ++_usedCoinsCount;
  // With 3 coins all lent, the count goes to 4, one coin is added, and index 3 is handed out.
  if (static_cast<int>(_coinsList.size()) < _usedCoinsCount) AddObject();
  ui::RectTransform* coin = _coinsList[static_cast<std::size_t>(_usedCoinsCount - 1)];
  coin->gameObject().SetActive(true);
  return coin;
}

void CoinsPool::ReturnObjToPool(ui::RectTransform* obj) {
  const auto found = std::find(_coinsList.begin(), _coinsList.end(), obj);
  if (!obj || found == _coinsList.end()) throw std::invalid_argument("CoinsPool: that coin is not from this pool");
  // The borrower may have moved the coin under another parent, so it is brought back here.
  obj->transform().SetParent(&transform(), false);
  obj->anchoredPosition = {0, 0};
  obj->gameObject().SetActive(false);
  // Moving the coin to the end keeps lent ones in front: with A, B, C lent and D free, returning A
  // gives B, C, D, A and a count of 2.
  _coinsList.erase(found);
  _coinsList.push_back(obj);
  --_usedCoinsCount;
}
