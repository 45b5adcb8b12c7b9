// The queue of listed logs, its threads and the merge in list order.
#include "airtally/log_queue.h"

#include <new>
#include <utility>

namespace airtally {
namespace {

// ERROR_OPERATION_ABORTED: the run failed ahead of this log, whose scan is
// then dropped unseen.
constexpr edge::OsError kAbandoned = 995;

// A log's blocks, ending early once the run has failed ahead of it.
class StoppableBlocks final : public edge::BlockSource {
 public:
  StoppableBlocks(edge::File& file, edge::BlockBuffer& buffer, const std::atomic<bool>& stopping)
      : blocks_(file, buffer), stopping_(stopping) {}

  edge::OsError NextBlock(std::string_view* block) override {
    if (stopping_.load(std::memory_order_relaxed)) return kAbandoned;
    return blocks_.NextBlock(block);
  }
  edge::OsError ReadAgain(uint64_t offset, char* into, size_t size, size_t* count) override {
    return blocks_.ReadAgain(offset, into, size, count);
  }

 private:
  edge::FileBlocks blocks_;
  const std::atomic<bool>& stopping_;
};

}  // namespace

struct LogQueue::Slot {
  std::string path;
  Failure list_failure;  // the list could not be read here: no log
  Stage stage = Stage::kWaiting;
  edge::OsError opened = edge::kOk;
  bool direct = false;  // scanned straight into the run state
  bool echoed = false;  // its "* " line is written
  // Set by the merge when the log is at the head: from then on its thread
  // writes its echoes to the console and merges it at its end.
  std::atomic<bool> streaming{false};
  std::unique_ptr<DeferredLog> deferred;
  bool out_of_memory = false;
};

// What each scanning thread keeps for all its logs.
struct LogQueue::Tools {
  explicit Tools(const TakeHandler& handler) : scanner(handler) {}
  edge::BlockBuffer buffer;
  LogScanner scanner;
};

// The echoes of a log scanned behind the head: recorded, until the log is at
// the head and the recording has been written; then written at once. A
// recording that reaches kEchoBound holds its scan until then.
class LogQueue::SlotEcho final : public TakeEcho {
 public:
  SlotEcho(LogQueue& queue, Slot& slot, EchoRecording& recording)
      : queue_(queue), slot_(slot), recording_(recording) {}

  edge::OsError Write(std::string_view bytes) override {
    if (edge::OsError error = Follow()) return error;
    return streaming_ ? queue_.console_echo_.Write(bytes) : recording_.Write(bytes);
  }
  std::string* pending() override {
    // A failure here is told by the WriteAppended that follows.
    follow_error_ = Follow();
    appending_to_ = streaming_ ? static_cast<TakeEcho*>(&queue_.console_echo_) : &recording_;
    return appending_to_->pending();
  }
  edge::OsError WriteAppended() override {
    if (follow_error_ != edge::kOk) return follow_error_;
    return appending_to_->WriteAppended();
  }

 private:
  // Takes over the console once the merge hands it over.
  edge::OsError Follow() {
    if (streaming_) return edge::kOk;
    if (recording_.size() >= kEchoBound) {
      edge::MonitorLock lock(queue_.monitor_);
      while (!slot_.streaming.load() && !queue_.stopping_.load()) queue_.monitor_.Wait();
    }
    if (queue_.stopping_.load(std::memory_order_relaxed)) return kAbandoned;
    if (!slot_.streaming.load(std::memory_order_acquire)) return edge::kOk;
    streaming_ = true;
    return recording_.ReplayTo(queue_.console_echo_);
  }

  LogQueue& queue_;
  Slot& slot_;
  EchoRecording& recording_;
  bool streaming_ = false;
  TakeEcho* appending_to_ = nullptr;
  edge::OsError follow_error_ = edge::kOk;
};

LogQueue::LogQueue(RunState& state, edge::OutputStream& console, unsigned threads, bool read_ahead)
    : state_(state),
      console_echo_(console),
      log_echo_(console, state.listed_logs),
      threads_(threads),
      read_ahead_(read_ahead),
      own_tools_(std::make_unique<Tools>(TakeHandler(&state, &console_echo_))) {
  // Room made first: a worker once started is never lost to a failed push,
  // and a merged log's results are kept without an allocation.
  workers_.reserve(threads_ - 1);
  spare_logs_.reserve(threads_);
}

LogQueue::~LogQueue() { StopAndJoin(); }

void LogQueue::StopAndJoin() {
  {
    edge::MonitorLock lock(monitor_);
    stopping_ = true;
    monitor_.WakeAll();
  }
  for (const std::unique_ptr<edge::Thread>& worker : workers_) worker->Join();
}

LogQueue::Step LogQueue::NextStep() {
  edge::MonitorLock lock(monitor_);
  for (;;) {
    if (stopping_ || (list_ended_ && window_.empty())) return Step::kDone;
    const bool room = window_.size() < kLogsPerThread * threads_;
    if (!list_ended_ && room && (waiting_ == 0 || read_ahead_)) return Step::kReadLine;
    if (waiting_ > 0) return Step::kScan;
    monitor_.Wait();
  }
}

void LogQueue::Push(std::string path) {
  auto slot = std::make_unique<Slot>();
  slot->path = std::move(path);
  edge::MonitorLock lock(monitor_);
  window_.push_back(std::move(slot));
  ++waiting_;
  StartWorkerIfWanted();
  monitor_.WakeAll();
}

void LogQueue::PushListFailure(Failure failure, bool out_of_memory) {
  auto slot = std::make_unique<Slot>();
  slot->list_failure = std::move(failure);
  slot->out_of_memory = out_of_memory;
  slot->stage = Stage::kDone;
  edge::MonitorLock lock(monitor_);
  window_.push_back(std::move(slot));
  list_ended_ = true;
  MergeIfAtHead(*window_.back());
  monitor_.WakeAll();
}

void LogQueue::EndList() {
  edge::MonitorLock lock(monitor_);
  list_ended_ = true;
  monitor_.WakeAll();
}

void LogQueue::ScanOne() {
  Slot* slot = nullptr;
  {
    edge::MonitorLock lock(monitor_);
    slot = TakeWaiting();
  }
  if (slot != nullptr) ScanCaught(*slot, *own_tools_);
}

Failure LogQueue::Finish() {
  StopAndJoin();
  if (out_of_memory_) throw std::bad_alloc();
  if (failure_) return failure_;
  return log_echo_.EchoSkippedCount();
}

// With the mutex held.
void LogQueue::StartWorkerIfWanted() {
  // The list thread scans too: a worker is wanted for a second waiting log.
  if (no_more_workers_ || workers_.size() + 1 >= threads_ || waiting_ <= idle_workers_ + 1) return;
  auto worker = std::make_unique<edge::Thread>();
  if (!worker->Start(RunWorker, this)) {
    no_more_workers_ = true;
    return;
  }
  workers_.push_back(std::move(worker));
}

void LogQueue::RunWorker(void* queue) { static_cast<LogQueue*>(queue)->Work(); }

void LogQueue::Work() {
  std::unique_ptr<Tools> tools;
  try {
    tools = std::make_unique<Tools>(TakeHandler(&state_, &console_echo_));
  } catch (const std::bad_alloc&) {
    return;  // the other threads scan its share
  }
  for (;;) {
    Slot* slot = nullptr;
    {
      edge::MonitorLock lock(monitor_);
      ++idle_workers_;
      while (!stopping_ && waiting_ == 0) monitor_.Wait();
      --idle_workers_;
      if (stopping_) return;
      slot = TakeWaiting();
    }
    ScanCaught(*slot, *tools);
  }
}

// With the mutex held, a log waiting.
LogQueue::Slot* LogQueue::TakeWaiting() {
  for (const std::unique_ptr<Slot>& slot : window_) {
    if (slot->stage != Stage::kWaiting) continue;
    slot->stage = Stage::kOpening;
    --waiting_;
    return slot.get();
  }
  return nullptr;
}

void LogQueue::ScanCaught(Slot& slot, Tools& tools) {
  try {
    Scan(slot, tools);
  } catch (const std::bad_alloc&) {
    edge::MonitorLock lock(monitor_);
    // Memory ran out where this thread wrote to the console or the run
    // state: the run ends there. Behind the head it ends the run when the
    // log's turn comes, after what the log showed before.
    if (slot.stage == Stage::kDone || slot.direct || slot.streaming.load()) {
      Fail({}, true);
      return;
    }
    slot.out_of_memory = true;
    slot.stage = Stage::kDone;
    MergeIfAtHead(slot);
  }
}

void LogQueue::Scan(Slot& slot, Tools& tools) {
  edge::File log;
  // Opened before its "* " line is written: on a console that line tells
  // whether the log could be read.
  const edge::OsError opened = edge::OpenForReading(slot.path, &log);
  {
    edge::MonitorLock lock(monitor_);
    slot.opened = opened;
    if (opened != edge::kOk) {
      // Nothing to scan: the merge shows the log's line in its turn.
      slot.stage = Stage::kDone;
      MergeIfAtHead(slot);
      return;
    }
    slot.stage = Stage::kScanning;
    // At the head with the console free: scanned straight into the run.
    slot.direct = !writer_busy_ && AtHead(slot);
    writer_busy_ = writer_busy_ || slot.direct;
    if (!slot.direct && !spare_logs_.empty()) {
      slot.deferred = std::move(spare_logs_.back());
      spare_logs_.pop_back();
    }
  }
  if (slot.direct) {
    Failure failure = EchoSlot(slot);
    if (!failure) failure = ScanOpenLog(log, TakeHandler(&state_, &console_echo_), tools);
    edge::MonitorLock lock(monitor_);
    if (failure) return Fail(std::move(failure), false);
    window_.pop_front();
    MergeReady();
    return;
  }
  if (slot.deferred) {
    slot.deferred->Clear();
  } else {
    slot.deferred = std::make_unique<DeferredLog>(state_);
  }
  DeferredLog& deferred = *slot.deferred;
  SlotEcho echo(*this, slot, deferred.echo);
  deferred.failure = ScanOpenLog(log, TakeHandler(&deferred.state, &echo, &deferred.start), tools);
  FinishDeferred(slot);
}

Failure LogQueue::ScanOpenLog(edge::File& log, const TakeHandler& handler, Tools& tools) {
  tools.scanner.set_handler(handler);
  {
    // The blocks are read within this scope, which ends before the log is
    // closed, whichever way the scan ends.
    StoppableBlocks blocks(log, tools.buffer, stopping_);
    if (Failure failure = tools.scanner.Scan(blocks)) return failure;
  }
  return InOutFailure(edge::CloseFile(log), kPlaceCloseLog);
}

void LogQueue::FinishDeferred(Slot& slot) {
  edge::MonitorLock lock(monitor_);
  slot.stage = Stage::kDone;
  // A streaming log's thread holds the console already.
  if (slot.streaming.load()) return MergeReady();
  MergeIfAtHead(slot);
}

// With the mutex held: a log at the head, the console free, is merged now
// by this thread, with the logs done after it.
void LogQueue::MergeIfAtHead(const Slot& slot) {
  if (writer_busy_ || !AtHead(slot)) return;
  writer_busy_ = true;
  MergeReady();
}

// With the mutex held and the console this thread's: merges the logs done at
// the head, and hands the console to the head's thread when it still scans.
void LogQueue::MergeReady() {
  while (!window_.empty() && !stopping_) {
    Slot& head = *window_.front();
    if (head.stage != Stage::kDone && head.stage != Stage::kScanning) break;
    const bool done = head.stage == Stage::kDone;
    if (!done && head.echoed) {
      head.streaming.store(true, std::memory_order_release);
      monitor_.WakeAll();
      return;  // the console stays taken, by the head's thread
    }
    monitor_.Unlock();
    Failure failure;
    bool out_of_memory = false;
    try {
      failure = done ? MergeSlot(head) : EchoSlot(head);
    } catch (const std::bad_alloc&) {
      out_of_memory = true;
    }
    monitor_.Lock();
    out_of_memory = out_of_memory || (done && head.out_of_memory);
    if (failure || out_of_memory) return Fail(std::move(failure), out_of_memory);
    // Still scanning: it may be done by now.
    if (done) {
      if (head.deferred && spare_logs_.size() < threads_) {
        spare_logs_.push_back(std::move(head.deferred));
      }
      window_.pop_front();
      monitor_.WakeAll();
    }
  }
  writer_busy_ = false;
  monitor_.WakeAll();
}

// Without the mutex: shows and counts a log that is done, as a scan of it at
// the head would have.
Failure LogQueue::MergeSlot(Slot& slot) {
  if (slot.list_failure) return std::move(slot.list_failure);
  // Memory ran out reading the list, or before the log was opened.
  if (slot.out_of_memory && !slot.deferred) return {};
  if (Failure failure = EchoSlot(slot)) return failure;
  if (!slot.deferred) return {};
  DeferredLog& deferred = *slot.deferred;
  if (Failure failure = InOutFailure(deferred.echo.ReplayTo(console_echo_), kPlaceTakeEcho)) {
    return failure;
  }
  if (slot.out_of_memory) return {};
  MergeDeferredLog(deferred, state_);
  return std::move(deferred.failure);
}

// Without the mutex: the "* " line of a log, once.
Failure LogQueue::EchoSlot(Slot& slot) {
  if (slot.echoed) return {};
  slot.echoed = true;
  return log_echo_.Echo(slot.path, slot.opened);
}

// With the mutex held.
void LogQueue::Fail(Failure failure, bool out_of_memory) {
  if (!failure_ && !out_of_memory_) {
    failure_ = std::move(failure);
    out_of_memory_ = out_of_memory;
  }
  stopping_ = true;
  writer_busy_ = false;
  monitor_.WakeAll();
}

}  // namespace airtally
