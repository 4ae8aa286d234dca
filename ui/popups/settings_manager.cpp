/*
 * Queues the settings popup with the popup manager, and does nothing when either is missing.
 */
#include "ui/popups/settings_manager.h"

#include "ui/framework/window_manager.h"
#include "ui/popups/settings_popup.h"

void SettingsManager::OpenSettingsPopup() {
  if (PopupManager* manager = PopupManager::Instance(); manager && SettingsPopup::instance)
    manager->AddPopupToQueue(SettingsPopup::instance.get());
}
