/*
 * Sends each caller to the installed store, or to an in-memory one, built on first use, while none
 * is installed.
 */
#include "engine/store/prefs.h"

namespace engine {
namespace {

PersistentStore* g_installed = nullptr;

PersistentStore& BuiltIn() {
  static const std::unique_ptr<PersistentStore> store = PersistentStore::InMemory();
  return *store;
}

}  // namespace

void Prefs::Install(PersistentStore* store) { g_installed = store; }

PersistentStore& Prefs::Store() { return g_installed ? *g_installed : BuiltIn(); }

}  // namespace engine
