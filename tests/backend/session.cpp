/*
 * Runs a backend inside the test's process and talks to it as one device, without a socket. Post
 * goes through Send and Request, which wrap the fields in a form with the app's id and both
 * tokens, while Control hands its commands straight to the backend. The constructor starts the
 * backend before it logs in, and the login yields the token for later requests.
 */
#include "tests/backend/session.h"

#include <filesystem>

namespace backend {

Settings TestSettings() {
  // The content is found beside the test program, whatever the working directory is.
  const std::filesystem::path programFolder = std::filesystem::canonical("/proc/self/exe").parent_path();
  return {.appId = "test-app",
          .appToken = "test-app-token",
          .servedFolder = programFolder / "served",
          .rulesFolder = programFolder / "rules",
          .seed = 1};
}

Session::Session(Settings settings) : settings(std::move(settings)) {
  // The clock reads `now` at each call, so a test moves time by setting it. It holds this object's
  // address, so a Session must stay where it was built.
  this->settings.clock = [this] { return now; };
  Restart();
  LogIn("first-device");
}

void Session::LogIn(const std::string& device) {
  token = Post("user-v1/user/get-token", {{"androidDID", device}}).at("apiToken");
}

void Session::Restart() {
  // Destroys the old backend before it builds the new one, so the two never share a data folder.
  backend.emplace(settings);
}

HttpRequest Session::Request(const std::string& path, const Json& fields) const {
  Json form = {{"appPublicId", settings.appId}};
  // The fields come second and may replace the app's id.
  form.update(fields);
  std::string body;
  for (const auto& [name, value] : form.items()) {
    // Strings go in bare, since dump would put quotes round them; other values go as JSON text, so
    // a bet of 1000 becomes 1000.
    body += "--edge\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
            (value.is_string() ? value.get<std::string>() : value.dump()) + "\r\n";
  }
  return {"POST",
          path,
          {{"content-type", "multipart/form-data; boundary=edge"},
           {"APP-TOKEN", settings.appToken},
           {"Authorization", "Bearer " + token}},
          body + "--edge--\r\n"};
}

HttpReply Session::Send(const std::string& path, const Json& fields) {
  return backend->Handle(Request(path, fields));
}

Json Session::Post(const std::string& path, const Json& fields) {
  const HttpReply reply = Send(path, fields);
  // Throwing ends the test here, with the backend's reason in the message.
  if (reply.status != 200) throw std::runtime_error(path + " answered " + reply.body);
  return std::move(Json::parse(reply.body).at("data"));
}

Json Session::Control(const Json& commands) {
  Json reply = Json::parse(backend->Control(commands.dump()));
  if (reply["ok"] != true) throw std::runtime_error(reply.dump());
  return reply;
}

}  // namespace backend
