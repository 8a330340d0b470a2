/*
 * Splits analytics by destination behind one manager interface: events go to the backend and the
 * social network, revenue to the attribution service and the social network. No manager holds
 * another, so a caller must reach each one itself to cover them all. The backend route has one
 * more layer, a service built from a form builder, an API worker and a debug provider.
 */
#pragma once

#include "core/analytics/analytics.h"
#include "core/backend/api_worker.h"
#include "core/backend/form_builder.h"
#include "core/providers/debug_provider.h"
#include "platform/device/app_settings.h"
#include "platform/device/online_services.h"

namespace core {

class IAnalyticsService : public virtual Object {
 public:
  /// True when the backend accepted the event. A failure is logged, never thrown.
  virtual Task<bool> LogEvent(std::string eventKey, TextPairs eventParams) = 0;
};

class AnalyticsService : public IAnalyticsService {
 public:
  AnalyticsService(Ref<IFormBuilder> formBuilder, Ref<IBackendApiWorker> backendApiWorker, Ref<IAppDebugProvider> debug)
      : formBuilder(std::move(formBuilder)), backendApiWorker(std::move(backendApiWorker)), debug(std::move(debug)) {}

  // Both arguments are taken by value, so a task that outlives the calling expression does not
  // depend on the caller's strings.
  Task<bool> LogEvent(std::string eventKey, TextPairs eventParams) override;

 private:
  Ref<IFormBuilder> formBuilder;
  Ref<IBackendApiWorker> backendApiWorker;
  Ref<IAppDebugProvider> debug;
};

/// Sends events to the backend, and ignores revenue.
class AnalyticsManager : public IAnalyticsManager {
 public:
  explicit AnalyticsManager(Ref<IAnalyticsService> analyticsService) : analyticsService(std::move(analyticsService)) {}

  // The service answers with a bool, but this task carries no value, so a caller cannot learn here
  // whether the backend accepted the event.
  Task<> LogEvent(std::string eventKey, TextPairs parameters) override;
  Task<> LogRevenue(double, TextPairs) override { return {}; }

 private:
  Ref<IAnalyticsService> analyticsService;
};

/// Reports revenue to the attribution service, and ignores events.
class AttributionAnalyticsManager : public IAnalyticsManager {
 public:
  AttributionAnalyticsManager(Ref<IAttributionService> attribution, Ref<AppSettings> settings)
      : attribution(std::move(attribution)), settings(std::move(settings)) {}

  Task<> LogEvent(std::string, TextPairs) override { return {}; }
  // The price travels apart from the parameters, as a plain double.
  Task<> LogRevenue(double price, TextPairs parameters) override;

 private:
  Ref<IAttributionService> attribution;
  Ref<AppSettings> settings;
};

/// Reports events and revenue to the social network.
class SocialAnalyticsManager : public IAnalyticsManager {
 public:
  explicit SocialAnalyticsManager(Ref<ISocialService> social) : social(std::move(social)) {}

  Task<> LogEvent(std::string eventKey, TextPairs parameters) override;
  Task<> LogRevenue(double price, TextPairs parameters) override;

 private:
  Ref<ISocialService> social;
};

}  // namespace core
