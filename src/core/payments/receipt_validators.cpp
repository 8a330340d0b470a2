/*
 * Asks the backend whether a store receipt is genuine. PostingReceiptValidator does the shared
 * work of building the form, posting it and reading the reply, while its Android and iOS variants
 * supply the fields. The editor and dummy validators send no request.
 */
#include "core/payments/receipt_validators.h"

#include "core/records/envelope.h"

namespace core {
namespace {

// A receipt is JSON nested as text. A parser's error would quote it, purchase token and all, into the log.
std::string ReadReceiptField(const std::string& text, const std::string& key) {
  try {
    return Json::Parse(text)[key].ToText();
  } catch (const JsonError&) {
    // Names only the key, so the log shows which step failed without any of the receipt's text.
    throw JsonError("the receipt has no readable \"" + key + "\"");
  }
}

}  // namespace

PostingReceiptValidator::PostingReceiptValidator(Ref<IFormBuilder> formBuilder, Ref<IBackendApiWorker> backendApiWorker,
                                                 Ref<IAppDebugProvider> appDebugProvider)
    : formBuilder(std::move(formBuilder)),
      backendApiWorker(std::move(backendApiWorker)),
      appDebugProvider(std::move(appDebugProvider)) {}

Task<bool> PostingReceiptValidator::ValidateReceipt(StoreProduct product, std::string place) {
  // The try also covers GetFields, so an unreadable receipt gives false just as a failed request
  // does, and the caller sees no exception.
  try {
    const TextPairs body = formBuilder->GetDefaultBody(GetFields(product, place));
    const auto reply = co_await backendApiWorker->SendPostRequest<BackendResponseBase>(
        GetEndpoint(), formBuilder->GetDefaultHeaders(), body);
    co_return reply.success;
  } catch (const std::exception& error) {
    appDebugProvider->LogError(DescribeRequestFailure(GetEndpoint(), error.what()));
    co_return false;
  }
}

TextPairs AndroidPaymentReceiptBackendValidator::GetFields(const StoreProduct& product,
                                                           const std::string& place) const {
  // Unwraps two layers of text: the receipt's "Payload" is itself JSON, and its "json" entry is
  // JSON again. Only that innermost text has the "purchaseToken" read below.
  const std::string purchase = ReadReceiptField(ReadReceiptField(product.receipt, "Payload"), "json");
  return {
      {"place", place}, {"token", ReadReceiptField(purchase, "purchaseToken")}, {"product_id", product.definition.id}};
}

TextPairs IOSPaymentReceiptBackendValidator::GetFields(const StoreProduct& product, const std::string& place) const {
  return {{"place", place},
          {"receipt", ReadReceiptField(product.receipt, "Payload")},
          {"transactionID", product.transactionId},
          {"productID", product.definition.id}};
}

Task<bool> EditorPaymentBackendValidator::ValidateReceipt(StoreProduct, std::string) {
  // Accepts every receipt after one second, which leaves time to see the waiting state.
  co_await Delay(1s);
  co_return true;
}

Task<bool> DummyPaymentBackendValidator::ValidateReceipt(StoreProduct, std::string) {
  // Not a coroutine, so this throws from the call itself and not from an awaited task.
  throw std::logic_error("Receipt validation is not implemented for this store");
}

// The desktop's store writes its receipts in this form too.
Ref<IPaymentReceiptBackendValidator> BackendValidatorFactory::Create() const {
  return container->Resolve<AndroidPaymentReceiptBackendValidator>();
}

}  // namespace core
