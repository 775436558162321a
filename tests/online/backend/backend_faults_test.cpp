// Lost links, restarts, and what ends up on disk.
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "online/backend/backend_fixture.h"

namespace potluck::backend {
namespace {

namespace fs = std::filesystem;

using BackendFaults = BackendFixture;

TEST_F(BackendFaults, ASilentLinkFailsItsRequestsAndTheNextOneReconnects) {
  Caller& ann = SignedIn("ann");
  link->cut = true;
  EXPECT_EQ(Ask(ann, GetTime{}).error, "ConnectionError");

  std::vector<bool> reachable;
  for (const bool cut : {true, false}) {
    link->cut = cut;
    const Device::Scope scope(ann.device);
    Client::Get().Probe(2, [&](bool answer) { reachable.push_back(answer); });
    Wait(2.5);
  }
  EXPECT_THAT(reachable, testing::ElementsAre(false, true));
  EXPECT_EQ(Ask(ann, GetTime{}).error, "");
}

// A probe's request leaves only once the phone sees its link open, which on a long frame is seconds after it asked:
// the backend that answers at once is reachable all the same.
TEST_F(BackendFaults, AProbeAskedJustBeforeALongFrameIsAnswered) {
  Caller& ann = SignedIn("ann");
  std::vector<bool> reachable;
  {
    const Device::Scope scope(ann.device);
    Client::Get().Probe(5, [&](bool answer) { reachable.push_back(answer); });
  }
  ann.frames.still = 6;
  Wait(8);
  EXPECT_THAT(reachable, testing::ElementsAre(true));
}

class BackendOnDisk : public BackendFixture {
 protected:
  BackendOnDisk() {
    fs::create_directories(folder);
    settings.databasePath = folder / "backend.sqlite";
    Restart();
  }
  ~BackendOnDisk() override { fs::remove_all(folder); }

  const fs::path folder = fs::path(testing::TempDir()) / Format("potluck-backend-{}", getpid());
};

TEST_F(BackendOnDisk, AnAnsweredWriteIsCommittedAndATicketOutlivesTheServer) {
  Caller& ann = SignedIn("ann");
  Run(ann, AddVirtualCurrency{"GM", 7});
  EXPECT_EQ(server::Database(settings.databasePath).Int("SELECT gems FROM accounts"), 7);

  Restart();
  Ask(ann, Probe{});  // finds out that the old link is dead
  EXPECT_EQ(Ask(ann, GetInventory{})->currencies.at("GM"), 7);
}

// Another connection to the file, such as a backup's, holds its write lock for a moment: the server waits for it.
TEST_F(BackendOnDisk, AWriteWaitsForALockThatAnotherConnectionHoldsBriefly) {
  Caller& ann = SignedIn("ann");
  server::Database other(settings.databasePath);
  other.BeginStep();
  other.Run("UPDATE accounts SET gems = gems");
  ASSERT_EQ(other.failure(), "");
  std::thread holder([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.KeepStep();
    other.Commit();
  });
  const auto granted = Run(ann, AddVirtualCurrency{"GM", 7});
  holder.join();
  EXPECT_EQ(granted.error, "");
  EXPECT_EQ(Ask(ann, GetInventory{})->currencies.at("GM"), 7);
}

TEST_F(BackendOnDisk, NoSecretIsStoredOrLoggedInTheClear) {
  Caller& ann = Stranger();
  std::vector<std::string> secrets = {"device-secret", "custom-secret", "password-secret", SocialToken("friend")};
  secrets.push_back(Ask(ann, LoginWithDevice{{secrets[0], "", ""}})->ticket);
  secrets.push_back(Ask(ann, GetMultiplayerToken{std::string(36, 'a')})->token);
  Ask(ann, LinkCustomId{secrets[1]});
  Ask(ann, AddUsernamePassword{"ann", "ann@example.org", secrets[2]});

  std::string everything = Join(serverLog, "\n");
  for (const auto& file : fs::directory_iterator(folder)) {
    everything.append(std::istreambuf_iterator<char>(std::ifstream(file.path()).rdbuf()), {});
  }
  ASSERT_TRUE(HasText(everything, "ann@example.org"));
  for (const std::string& secret : secrets) EXPECT_FALSE(HasText(everything, secret)) << secret;
}

TEST_F(BackendOnDisk, ADatabaseOfTheFirstVersionIsUpgradedAndKeepsItsAccounts) {
  Caller& ann = SignedIn("ann");
  Run(ann, AddVirtualCurrency{"GM", 7});
  {
    server::Database old(settings.databasePath);
    old.RunScript(
        "DROP TABLE gem_grants; DROP TABLE done_requests; ALTER TABLE accounts DROP COLUMN data_version; "
        "PRAGMA user_version = 1");
  }
  Restart();
  ASSERT_EQ(server->startFailure(), "");
  for (int i = 0; i < 2; ++i) Run(ann, AddVirtualCurrency{"GM", 3, "grant"});
  Restart();
  Run(ann, AddVirtualCurrency{"GM", 3, "grant"});  // remembered across the restart
  EXPECT_EQ(Ask(ann, GetInventory{})->currencies.at("GM"), 10);
}

// A database from before versions of the save were kept: its records load as they are, at version 0, and the next
// upload based on that makes the first version.
TEST_F(BackendOnDisk, ADatabaseWithoutVersionsOfTheSaveIsUpgradedAndItsRecordsLoad) {
  Caller& ann = SignedIn("ann");
  Ask(ann, UpdateUserData{Json::Object({{"Coins", "1040"}})});
  {
    server::Database old(settings.databasePath);
    old.RunScript("ALTER TABLE accounts DROP COLUMN data_version; PRAGMA user_version = 3");
  }
  Restart();
  ASSERT_EQ(server->startFailure(), "");
  Ask(ann, Probe{});  // finds out that the old link is dead
  const auto copy = Ask(ann, GetUserData{});
  EXPECT_EQ(copy->version, 0);
  EXPECT_EQ(copy->data.at("Coins").Value, "1040");
  EXPECT_EQ(Ask(ann, UpdateUserData{Json::Object({{"Coins", "1050"}}), 0})->version, 1);
}

// A write sent again under its id, after the server was stopped without warning and started again, is answered as it
// was the first time and done once: the write and its id are stored together before the answer leaves.
TEST_F(BackendOnDisk, ARepeatedWriteIsDoneOnceAcrossARestart) {
  Caller& ann = SignedIn("ann");
  Run(ann, AddVirtualCurrency{"GM", 20});
  const auto once = [&](const std::string& operation, Json body, const std::string& id) {
    std::optional<Json> answer;
    {
      const Device::Scope scope(ann.device);
      Client::Get().SendOnce(
          operation, std::move(body), id, [&](const Json& reply) { answer = reply; },
          [&](const Error&) { answer = Json("failed"); });
    }
    while (!answer) Step();
    return *answer;
  };
  const auto function = [](auto call) { return ToJson(ExecuteFunction{decltype(call)::kName, ToJson(call)}); };
  const struct {
    std::string operation;
    Json body;
  } writes[] = {
      {ExecuteFunction::kName, function(GrantItems{"Coupons", {"CP0100", "CP0100"}})},
      {ExecuteFunction::kName, function(SubtractVirtualCurrency{"GM", 5})},
      {ExecuteFunction::kName, function(AddVirtualCurrency{"GM", 1})},
      {UpdateUserData::kName, ToJson(UpdateUserData{Json::Object({{"Coins", Json("140")}})})},
  };
  std::vector<Json> first;
  for (int i = 0; i < std::ssize(writes); ++i)
    first.push_back(once(writes[i].operation, writes[i].body, Format("w{}", i)));
  Restart();
  Ask(ann, Probe{});  // finds out that the old link is dead
  for (int i = 0; i < std::ssize(writes); ++i) {
    EXPECT_EQ(once(writes[i].operation, writes[i].body, Format("w{}", i)).Dump(), first[i].Dump()) << first[i].Dump();
  }
  const auto inventory = Ask(ann, GetInventory{});
  EXPECT_EQ(inventory->currencies.at("GM"), 16);
  ASSERT_EQ(inventory->items.size(), 1u);
  EXPECT_EQ(inventory->items[0].remainingUses, 2);
  EXPECT_EQ(Ask(ann, GetUserData{})->data.at("Coins").Value, "140");

  // Another id is another write.
  once(ExecuteFunction::kName, function(SubtractVirtualCurrency{"GM", 5}), "w9");
  EXPECT_EQ(Ask(ann, GetInventory{})->currencies.at("GM"), 11);
}

TEST_F(BackendOnDisk, ADatabaseThatCannotBeUsedIsNamedAtTheStart) {
  EXPECT_EQ(server->startFailure(), "");
  server::Database(settings.databasePath).RunScript("PRAGMA user_version = 99");
  Restart();
  EXPECT_THAT(server->startFailure(), testing::HasSubstr("version 99"));

  settings.databasePath = folder / "missing/backend.sqlite";
  Restart();
  EXPECT_THAT(server->startFailure(), testing::HasSubstr("unable to open"));
}

}  // namespace
}  // namespace potluck::backend
