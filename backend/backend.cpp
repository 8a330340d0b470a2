/*
 * Turns one HTTP request into one reply, or one control text into one JSON answer, and keeps the
 * player's changes inside a database transaction. The outer class turns exceptions into replies,
 * while the inner one may throw at any step and so skip the commit. The token path logs a device
 * in and hands out the bearer token by which every other POST route finds its player. Such a route
 * then acts on a `Call` that holds the player, who is saved before the commit.
 */
#include "backend/backend.h"

#include "backend/features/features.h"
#include "backend/frame/account.h"
#include "backend/frame/control.h"
#include "backend/frame/digest.h"

namespace backend {
namespace {

constexpr std::string_view kTokenPath = "user-v1/user/get-token";
constexpr std::string_view kBearer = "Bearer ";
constexpr int kInternalError = 500;

// "success" follows from the error list alone. Null data leaves the "data" key out, as in the
// reply to a refusal.
HttpReply JsonReply(int status, const std::vector<std::string>& errors, Json data = nullptr) {
  Json envelope = {{"success", errors.empty()}, {"errors", errors}};
  if (!data.is_null()) envelope["data"] = std::move(data);
  return {status, "application/json", Print(envelope)};
}

}  // namespace

class Backend::Implementation {
 public:
  explicit Implementation(Settings settings) : world(std::move(settings), MakeFeatures()) {
    AddAccountRoutes(routes);
    for (const auto& feature : world.features) feature->AddRoutes(routes);
  }

  HttpReply Handle(const HttpRequest& request) {
    const std::string path = PathOf(request);
    const bool isFile = path.starts_with(ServedFiles::kPrefix);
    // The path is checked before the method, so an unknown path is refused as not found whatever
    // its method.
    if (!isFile && path != kTokenPath && !routes.contains(path)) throw Refusal(kNotFound, "No such path");
    const std::string method = isFile ? "GET" : "POST";
    if (request.method != method) throw Refusal(kMethodNotAllowed, "This path takes " + method);
    if (isFile) return world.files.Serve(path.substr(ServedFiles::kPrefix.size()));

    // Whatever throws below leaves before `Commit`. Files need no transaction and have returned by
    // now.
    Database::Transaction transaction(world.database);
    HttpReply reply = path == kTokenPath ? LogIn(request) : Act(routes.at(path), request);
    transaction.Commit();
    return reply;
  }

  Json Control(const Json& commands) {
    Database::Transaction transaction(world.database);
    Call call(world, world.database.LatestPlayer());
    Json read = RunCommands(call, commands);
    world.database.Save(call.player);
    transaction.Commit();
    return read;
  }

 private:
  HttpReply LogIn(const HttpRequest& request) {
    const Fields fields = ReadFields(request);
    const std::string device = fields.Text("androidDID");
    // It follows the seed, yet cannot be worked out from the seed without the two secrets.
    const std::string token = Sha256(world.settings.appToken + device + std::to_string(world.random.Next()));
    Call call(world, world.database.LogIn(device, token));
    // The hooks change the player held by the call, so saving has to come after them.
    for (Feature* feature : call.Features()) feature->OnLogin(call);
    world.database.Save(call.player);
    return JsonReply(200, {}, {{"apiToken", token}});
  }

  // Errors in the answer still give status 200 and are saved and committed; only an exception
  // drops the changes.
  HttpReply Act(const Routes::mapped_type& route, const HttpRequest& request) {
    Player player = Authenticate(request);
    Call call(world, std::move(player), ReadFields(request));
    Answer answer = route(call);
    // The user data is built after the route has run, so that it shows the balances and states the
    // action left behind.
    Json data = {{"actionData", std::move(answer.actionData)}, {"userData", UserData(call)}};
    world.database.Save(call.player);
    return JsonReply(200, answer.errors, std::move(data));
  }

  Player Authenticate(const HttpRequest& request) {
    // Comparing hashes takes a time that tells nothing about the token.
    if (Sha256(HeaderOf(request, "APP-TOKEN")) != Sha256(world.settings.appToken)) {
      throw Refusal(kForbidden, "Wrong application token");
    }
    const std::string_view authorization = HeaderOf(request, "Authorization");
    if (authorization.starts_with(kBearer)) {
      if (auto player = world.database.FindByToken(std::string(authorization.substr(kBearer.size())))) return *player;
    }
    throw Refusal(kUnauthorized, "Missing or unknown bearer token");
  }

  // Both the login and the routes read their fields through here, so neither goes on with a
  // foreign "appPublicId".
  Fields ReadFields(const HttpRequest& request) const {
    Fields fields(request);
    if (fields.Text("appPublicId") != world.settings.appId) throw Refusal(kForbidden, "Unknown application");
    return fields;
  }

  // Declared before `routes`, hence destroyed after it: the routes hold lambdas that point to the
  // features in here.
  World world;
  Routes routes;
};

Backend::Backend(Settings settings) : implementation(std::make_unique<Implementation>(std::move(settings))) {}

// Defined here because `unique_ptr` needs the complete `Implementation` to delete it.
Backend::~Backend() = default;

HttpReply Backend::Handle(const HttpRequest& request) {
  try {
    return implementation->Handle(request);
  } catch (const Refusal& refusal) {
    // A refusal brings its own status; other standard exceptions become a 500.
    return JsonReply(refusal.status, {refusal.what()});
  } catch (const std::exception& error) {
    return JsonReply(kInternalError, {error.what()});
  }
}

std::string Backend::Control(std::string_view commands) {
  try {
    Json reply = {{"ok", true}};
    reply.update(implementation->Control(ParseObject(commands)));
    return Print(reply);
  } catch (const std::exception& error) {
    return Print({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace backend
