/*
 * Runs phones, their server and the network between them on a frame count that only Step moves.
 * Each Step advances the network, then the server unless it is stopped, then the running phones.
 * Network, server and phones draw their seeds from one source in turn, so the order of starts is
 * part of what makes a run repeatable. Phones share one painter and one set of assets.
 */
#include "hosts/sim/simulation.h"

#include "hosts/native/disk.h"
#include "hosts/native/folders.h"
#include "hosts/sdl/offscreen_painter.h"
#include "scenes/game.h"
#include "server/backend/backend_controls.h"
#include "server/services.h"

namespace potluck::sim {

namespace fs = std::filesystem;

Simulation::Simulation(Options options)
    : options_(std::move(options)),
      seeds_(options_.seed),
      assets_(std::make_unique<DiskAssets>(options_.assetFolder.empty() ? DefaultAssetFolder() : options_.assetFolder)),
      painter_(std::make_unique<OffscreenPainter>()),
      network_(DrawSeed()) {
  if (!options_.boot) options_.boot = scenes::StartGame;
  StartServer();
}

Simulation::~Simulation() {
  // The scope refers to a device that Kill is about to end, so it goes first.
  selection_.reset();
  for (const auto& phone : phones_) phone->Kill();
}

void Simulation::StartServer() {
  server::Services::Settings settings;
  settings.backend.development = true;
  settings.backend.cheapPasswords = true;
  // Drawn even when it is dropped below, so the seeds that phones draw later do not depend on
  // whether a database exists.
  settings.backend.seed = DrawSeed();
  if (!options_.dataFolder.empty()) {
    std::error_code ignored;  // the backend reports it
    fs::create_directories(options_.dataFolder / "server", ignored);
    settings.backend.databasePath = options_.dataFolder / "server/backend.sqlite";
    // The same ids again would collide with those of an earlier run. A restart draws a new seed, and so new ids.
    if (!serverStarted_ && fs::exists(settings.backend.databasePath)) settings.backend.seed.reset();
  }
  serverStarted_ = true;
  services_ = std::make_unique<server::Services>(
      settings, [this] { return now(); }, [this](std::string_view line) { serverLog_.emplace_back(line); });
  controls_ = std::make_unique<server::BackendControls>(services_->backend());
}

void Simulation::RestartServer() {
  controls_.reset();
  services_.reset();  // while the sockets it holds are still there
  network_.Sever();
  StartServer();
  serverStopped_ = false;
}

void Simulation::StopServer() {
  serverStopped_ = true;
  network_.Sever();
}

Phone& Simulation::AddPhone(const std::string& name) {
  std::unique_ptr<Storage> disk;
  if (!options_.dataFolder.empty()) disk = std::make_unique<DiskStorage>(options_.dataFolder / name);
  Phone& phone = *phones_.emplace_back(std::make_unique<Phone>(name, std::move(disk)));
  phone.assetFiles.behind = assets_.get();
  phone.screen = painter_.get();
  // services_ is looked up at each call, so a phone that lives through a restart reaches the new
  // server.
  phone.connect = [this, link = phone.link](std::string_view path) {
    return network_.Connect(serverStopped_ ? nullptr : services_->Find(path), link);
  };
  return phone;
}

Phone& Simulation::Start(const std::string& name, std::optional<Vec2> pixels) {
  Phone& phone = Find(name) ? *Find(name) : AddPhone(name);
  const bool launching = !phone.running();
  if (launching) {
    // A size given for a running phone is ignored; without one, a relaunch keeps the last size.
    phone.pixels = pixels.value_or(phone.pixels);
    phone.now = now();
    phone.Launch({.seed = DrawSeed(), .developmentBuild = options_.developmentBuild});
  }
  Select(phone);
  // The game needs a current device, so this follows Select.
  if (launching) options_.boot();
  return phone;
}

void Simulation::Select(Phone& phone) {
  selection_.reset();
  selected_ = &phone;
  if (phone.running()) selection_.emplace(phone.device());
}

void Simulation::Quit(Phone& phone) {
  if (phone.running()) phone.device().Quit();
  Kill(phone);
}

void Simulation::Kill(Phone& phone) {
  // selected_ still points at the phone, though no device is current until the next Select or
  // Start.
  if (selected_ == &phone) selection_.reset();
  phone.Kill();
}

void Simulation::Wipe(Phone& phone) {
  phone.files.files.clear();
  if (options_.dataFolder.empty()) return;
  std::error_code ignored;
  fs::remove_all(options_.dataFolder / phone.name, ignored);
  fs::create_directories(options_.dataFolder / phone.name, ignored);
}

Phone* Simulation::Find(std::string_view name) const {
  const auto found = std::ranges::find(phones_, name, &Phone::name);
  return found == phones_.end() ? nullptr : found->get();
}

bool Simulation::SaveShot(Phone& phone, const fs::path& file) {
  // The painter is shared, so it may still hold another phone's picture.
  phone.device().Draw();
  return painter_->SavePng(file);
}

DateTime Simulation::now() const { return DateTime::From(2030, 3, 4, 10).AddSeconds(seconds()) + skipped_; }

void Simulation::Step() {
  // Counted first, so that network, server and phones see the same new time.
  ++frame_;
  network_.Advance(seconds());
  if (!serverStopped_) services_->Tick(seconds());
  for (const auto& phone : phones_) {
    if (!phone->running()) continue;
    phone->now = now();
    phone->Step(1.0 / kFramesPerSecond);
    // The phone is ended only here, after its device's own step has returned.
    if (phone->device().quitRequested) Quit(*phone);
  }
}

void Simulation::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Simulation::WaitUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The condition is asked once more after the last frame: a limit of 3 frames gives up to 4
  // questions, and a limit of 0 asks once without a step.
  for (int64_t frames = std::llround(mostSeconds * kFramesPerSecond); !condition(); --frames) {
    if (frames <= 0) return false;
    Step();
  }
  return true;
}

}  // namespace potluck::sim
