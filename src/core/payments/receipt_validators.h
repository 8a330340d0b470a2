#pragma once

#include <string>

#include "core/backend/api_worker.h"
#include "core/backend/form_builder.h"
#include "core/providers/debug_provider.h"
#include "platform/device/store.h"
#include "platform/di/container.h"

namespace core {

class IPaymentReceiptBackendValidator : public virtual Object {
 public:
  /// True when the backend has accepted, and credited, the purchase.
  virtual Task<bool> ValidateReceipt(StoreProduct product, std::string place) = 0;
};

/// Posts what one store's receipts hold. Any failure is logged and counts as a refusal.
class PostingReceiptValidator : public IPaymentReceiptBackendValidator {
 public:
  PostingReceiptValidator(Ref<IFormBuilder> formBuilder, Ref<IBackendApiWorker> backendApiWorker,
                          Ref<IAppDebugProvider> appDebugProvider);

  Task<bool> ValidateReceipt(StoreProduct product, std::string place) override;

 protected:
  virtual std::string GetEndpoint() const = 0;
  virtual TextPairs GetFields(const StoreProduct& product, const std::string& place) const = 0;

 private:
  Ref<IFormBuilder> formBuilder;
  Ref<IBackendApiWorker> backendApiWorker;
  Ref<IAppDebugProvider> appDebugProvider;
};

class AndroidPaymentReceiptBackendValidator : public PostingReceiptValidator {
 public:
  using PostingReceiptValidator::PostingReceiptValidator;

 private:
  std::string GetEndpoint() const override { return "subscription-v1/subscription/add-googleplay-subscription"; }
  TextPairs GetFields(const StoreProduct& product, const std::string& place) const override;
};

class IOSPaymentReceiptBackendValidator : public PostingReceiptValidator {
 public:
  using PostingReceiptValidator::PostingReceiptValidator;

 private:
  std::string GetEndpoint() const override { return "subscription-v1/subscription/add-itunes-subscription"; }
  TextPairs GetFields(const StoreProduct& product, const std::string& place) const override;
};

/// Accepts every receipt after a second, without asking the backend: for work on the shop's screens.
class EditorPaymentBackendValidator : public IPaymentReceiptBackendValidator {
 public:
  Task<bool> ValidateReceipt(StoreProduct product, std::string place) override;
};

/// For a store whose receipts the backend cannot check: every validation fails, so the purchase stays pending.
class DummyPaymentBackendValidator : public IPaymentReceiptBackendValidator {
 public:
  Task<bool> ValidateReceipt(StoreProduct product, std::string place) override;
};

/// The one place that decides which validator the game uses.
class BackendValidatorFactory final : public virtual Object {
 public:
  explicit BackendValidatorFactory(Ref<Container> container) : container(std::move(container)) {}

  Ref<IPaymentReceiptBackendValidator> Create() const;

 private:
  Ref<Container> container;
};

}  // namespace core
