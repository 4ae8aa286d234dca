/*
 * Fills the plate from two sides: the event for a newly set object, and a look at the current
 * island each time the screen opens. Both end in Show, which accepts a null object and then leaves
 * the plate as it was.
 */
#include "meta/island/filler_info_view.h"

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "meta/island/filler_object.h"
#include "meta/island/island.h"
#include "meta/island/island_part.h"
#include "meta/island/main_meta_controller.h"
#include "meta/island/meta_events.h"
#include "meta/island/object_title.h"
#include "ui/kit/kit.h"

void FillerInfoView::Awake() {
  if (MetaEvents* events = MetaEvents::instance.get())
    onSetObject_.To(*events, &MetaEvents::OnSetObject, [this](FillerObject* object) { Show(object); });
}

void FillerInfoView::OnEnable() {
  // The island picks its object just before the screen opens.
  const MainMetaController* controller = MainMetaController::instance.get();
  if (!controller || controller->islands().empty()) return;
  const Island* island = controller->GetCurrentIsland();
  // The active index may lie outside the list of parts; the plate then keeps its text.
  if (island->_activePartIndex < 0 || island->_activePartIndex >= island->partCount()) return;
  Show(island->_islandPart[static_cast<std::size_t>(island->_activePartIndex)]->fillerObject());
}

void FillerInfoView::OnDestroy() { onSetObject_.Cancel(); }

void FillerInfoView::Show(FillerObject* object) {
  if (!object) return;
  const auto* named = object->GetComponent<ObjectTitle>();
  // The ObjectTitle component is optional; without it the object's own name is shown.
  if (title) title->text = kit::Upper(named ? named->title : object->name());
  // The index counts from zero, so index 0 of 5 parts reads "BUILD 1 OF 5".
  if (const Island* island = object->currentIsland(); caption && island)
    caption->text = fmt::format("BUILD {} OF {}", island->_activePartIndex + 1, island->partCount());
  // Opening the screen can call Show twice in quick succession, and a second punch would start
  // from a scale still in motion.
  if (plate && !(punch_ && punch_->IsPlaying()))
    punch_ = engine::Tweens::PunchScale(plate->transform(), {0.12f, 0.12f, 0}, 0.35f, 6, 0.6f);
}
