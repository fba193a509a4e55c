/*
 * Creates the run's analytics provider on first use and keeps it in the engine module. Provider
 * asks the installed factory first and falls back to the local provider when there is no factory
 * or it returns null; the flushing methods touch only a provider that already exists.
 */
#include "platform/services/analytics_service.hpp"

#include <filesystem>
#include <utility>

#include "platform/core/engine.hpp"
#include "platform/data/saved_state.hpp"
#include "platform/services/local_analytics_provider.hpp"

namespace zr {

namespace {
AnalyticsService::Factory& InstalledFactory() {
  // Lives for the whole process, not in the module, so a factory can be installed before an engine
  // exists.
  static AnalyticsService::Factory factory;
  return factory;
}
}  // namespace

void AnalyticsService::SetFactory(Factory factory) { InstalledFactory() = std::move(factory); }

AnalyticsProvider& AnalyticsService::Provider() {
  AnalyticsService& service = Engine::Current().Module<AnalyticsService>();
  if (!service.m_provider) {
    if (InstalledFactory()) service.m_provider = InstalledFactory()();
    if (!service.m_provider) {
      const SavedStateStore& store = SavedState::Store();
      // The path is settled at the first call: if the store is closed then, this provider stays
      // without a file even when the store opens later.
      const std::string file =
          store.IsOpen() ? (std::filesystem::path(store.Directory()) / kFileName).string() : std::string();
      service.m_provider = std::make_unique<LocalAnalyticsProvider>(file);
    }
  }
  return *service.m_provider;
}

void AnalyticsService::FlushIfRunning() {
  AnalyticsService* service = Engine::Current().FindModule<AnalyticsService>();
  if (service && service->m_provider) service->m_provider->Flush();
}

void AnalyticsService::OnShutdown() {
  if (m_provider) m_provider->Flush();
}

}  // namespace zr
