/*
 * Sends HTTP requests through libcurl's multi interface. Send checks a request, puts a Transfer on
 * the wire and suspends on its completion source. Poll drives the sockets, gathers the results and
 * completes those sources, which lets each Send go on to its response or its next redirect. A Send
 * owns its Transfer and the transport holds only weak pointers, so an exchange leaves the wire
 * once its Send lets go of it.
 */
#include <curl/curl.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/net/transports.h"
#include "platform/net/url.h"

namespace platform {
namespace {

constexpr int kMaxRedirects = 5;

// One exchange with one server. It is on the wire for as long as it exists.
class Transfer {
 public:
  // Keeps a reference to the request, which must outlive the transfer. The URL must already have
  // passed CheckRequest, because the result of parsing it is dereferenced without a test.
  Transfer(CURLM* multi, const HttpRequest& request) : multi(multi), request(request) {
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    if (Url::Parse(request.url)->IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
    // Keeps libcurl from using signals for its time-outs, which would not suit a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeout.count()));
    // Less than one byte a second for the whole stall time ends the transfer. There is no limit on
    // the total time, so a slow but steady download may finish.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.stallTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Lets Poll get from a finished easy handle back to its Transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
    SetHeaders();
    if (request.method != "GET") SetBody();
    curl_multi_add_handle(multi, easy);
  }

  Transfer(const Transfer&) = delete;

  // The handle leaves the multi handle before it is freed, and the form and headers go last
  // because the easy handle refers to them.
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_mime_free(form);
    curl_slist_free_all(headers);
  }

  void ReportProgress() const {
    if (request.onProgress && !body.empty()) request.onProgress(body.size(), AnnouncedLength());
  }

  // libcurl fills this in when a reply redirects and it was not told to follow. The text belongs
  // to the handle, hence the copy.
  std::string RedirectUrl() const {
    const char* url = nullptr;
    curl_easy_getinfo(easy, CURLINFO_REDIRECT_URL, &url);
    return url ? url : "";
  }

  HttpResponse TakeResponse(CURLcode result) {
    // Comes before the result, because refusing data makes libcurl report a write error that would
    // otherwise pass for a network error.
    if (tooLong) throw ReplyTooLong(request);
    if (result != CURLE_OK) return {.networkError = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body)};
  }

  CompletionSource<CURLcode> finished;

 private:
  uint64_t AnnouncedLength() const {
    curl_off_t length = 0;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // libcurl reports an unknown length as -1.
    return length > 0 ? length : 0;
  }

  void SetHeaders() {
    headers = curl_slist_append(headers, "Expect:");  // Asking before sending a body costs a round trip.
    for (const auto& [name, value] : request.headers) {
      // libcurl takes "Name:" as an order to drop the header; "Name;" sends it with an empty
      // value.
      headers = curl_slist_append(headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  }

  void SetBody() {
    // Changes only the method's name; the options below decide how the body is sent.
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (!request.form) {
      // An explicit size lets the body hold NUL bytes. libcurl does not copy the body, so the
      // request must keep it unchanged during the transfer.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
      return;
    }
    form = curl_mime_init(easy);
    for (const auto& [name, value] : *request.form) {
      curl_mimepart* part = curl_mime_addpart(form);
      curl_mime_name(part, name.c_str());
      curl_mime_data(part, value.data(), value.size());
    }
    curl_easy_setopt(easy, CURLOPT_MIMEPOST, form);
  }

  // libcurl passes the byte count in the third argument; the second is 1. Returning fewer bytes
  // than were delivered aborts the transfer.
  static size_t Receive(char* data, size_t, size_t size, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    self.tooLong = self.body.size() + size > self.request.maxReplyBytes;
    if (self.tooLong) return 0;
    // The announced length is only the server's word, so it reserves no more than the limit.
    if (self.body.empty()) self.body.reserve(std::min<uint64_t>(self.AnnouncedLength(), self.request.maxReplyBytes));
    self.body.append(data, size);
    return size;
  }

  CURLM* multi;
  const HttpRequest& request;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  curl_mime* form = nullptr;
  std::string body;
  bool tooLong = false;
};

class CurlTransport : public IHttpTransport {
 public:
  explicit CurlTransport(Polling polling) : polling(polling) {}
  ~CurlTransport() override { curl_multi_cleanup(multi); }

  // Redirects are followed here rather than by the library, so that each new URL is checked like the first.
  Task<HttpResponse> Send(HttpRequest request) override {
    // One first request and up to five redirects make at most six rounds.
    for (int redirects = 0; redirects <= kMaxRedirects; ++redirects) {
      CheckRequest(request);
      const auto transfer = std::make_shared<Transfer>(multi, request);
      transfers.push_back(transfer);
      Advance();  // so that the request leaves in this frame
      HttpResponse response = transfer->TakeResponse(co_await transfer->finished.GetTask());
      std::string next = transfer->RedirectUrl();
      // For methods other than GET the redirect itself is the response, and the caller sees its
      // status.
      if (next.empty() || request.method != "GET" || response.IsNetworkError()) co_return response;
      request.url = std::move(next);
    }
    throw HttpError("Too many redirects");
  }

  void Poll() override {
    std::erase_if(transfers, [](const auto& transfer) { return transfer.expired(); });
    if (transfers.empty()) return;
    while (Advance() && polling == Polling::UntilIdle) curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    // Results are collected before any is delivered: completing a transfer may destroy it, and
    // libcurl's messages do not survive the removal of their handle.
    std::map<const void*, CURLcode> results;
    for (int left = 0; const CURLMsg* message = curl_multi_info_read(multi, &left);) {
      char* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      results[transfer] = message->data.result;
    }
    // A copy: whoever hears of a reply may send the next request.
    for (const std::weak_ptr<Transfer>& entry : std::vector(transfers)) {
      // Holds the transfer while its callbacks run. It is null when an earlier completion in this
      // loop ended that Send.
      const std::shared_ptr<Transfer> transfer = entry.lock();
      if (!transfer) continue;
      // Must precede the completion, since the resumed Send moves the body out.
      transfer->ReportProgress();
      if (auto result = results.find(transfer.get()); result != results.end()) {
        transfer->finished.TryComplete(result->second);
      }
    }
  }

 private:
  /// Whether a transfer is still running. The library takes one step a call; none of them waits.
  bool Advance() {
    constexpr int kSteps = 4;
    int running = 1;
    for (int step = 0; step < kSteps && running > 0; ++step) {
      // A failure counts as idle, which also ends the waiting loop in Poll.
      if (curl_multi_perform(multi, &running) != CURLM_OK) return false;
    }
    return running > 0;
  }

  Polling polling;
  CURLM* multi = curl_multi_init();
  std::vector<std::weak_ptr<Transfer>> transfers;  // In the order sent; each belongs to its Send.
};

}  // namespace

Ref<IHttpTransport> MakeCurlTransport(Polling polling) {
  // Runs once, before the first multi handle exists. The result is kept, so after a failure later
  // calls throw as well.
  static const CURLcode initialized = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (initialized != CURLE_OK) throw HttpError(curl_easy_strerror(initialized));
  return Make<CurlTransport>(polling);
}

}  // namespace platform
