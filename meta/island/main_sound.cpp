/*
 * Plays the coin sound on the shared audio system at each coin-start event, through a subscription
 * made in Start and cancelled in OnDestroy.
 */
#include "meta/island/main_sound.h"

#include "engine/audio/audio_system.h"
#include "meta/island/meta_events.h"

void MainSound::Awake() { _audioSource = &engine::AudioSystem::Shared(); }

void MainSound::Start() {
  onCoinStartFly_.To(MetaEvents::Require(), &MetaEvents::OnCoinStartFly, [this] { OnCoinStartFly(); });
}

void MainSound::OnDestroy() { onCoinStartFly_.Cancel(); }

void MainSound::OnCoinStartFly() {
  if (_audioSource) _audioSource->Play(_coinSound, _volume);
}
