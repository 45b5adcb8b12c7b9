// The listed logs from their list lines to their merge into the run: scanned
// by several threads at once, merged and shown in list order, exactly as
// one thread scanning them in turn shows and counts them.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "airtally/deferred_log.h"
#include "airtally/failure.h"
#include "airtally/log_echo.h"
#include "airtally/log_scanner.h"
#include "airtally/run_state.h"
#include "airtally/take_echo.h"
#include "edge/file_blocks.h"
#include "edge/output_stream.h"
#include "edge/platform.h"

namespace airtally {

// A bounded queue of listed logs. The thread that reads the list pushes the
// logs and scans too; workers, started as logs wait, scan the others. The
// log at the head of the queue, all before it merged, is scanned straight
// into the run state and the console; a log scanned behind it keeps its
// results (DeferredLog) until its turn, and its echoes stream once it is at
// the head. Whichever thread finishes the head merges what follows it.
class LogQueue {
 public:
  // Logs waiting unmerged, the head's included, for each thread: enough
  // that a thread seldom waits for the list to be read over small logs.
  static constexpr size_t kLogsPerThread = 16;
  // The echoes a log behind the head may keep before its scan pauses.
  static constexpr size_t kEchoBound = 512 * 1024;

  // At most `threads` threads scan, the caller's included (two or more).
  // `read_ahead`: the list may be read ahead of the scans, not only when no
  // log is waiting (a list typed at the console is read as its logs are
  // wanted).
  LogQueue(RunState& state, edge::OutputStream& console, unsigned threads, bool read_ahead);
  // Stops the workers and waits for them, in every ending.
  ~LogQueue();
  LogQueue(const LogQueue&) = delete;
  LogQueue& operator=(const LogQueue&) = delete;

  // What the thread that reads the list does next.
  enum class Step { kReadLine, kScan, kDone };
  Step NextStep();

  // The list's next log, a failed read of the list in its place (which ends
  // the list), or the list's end.
  void Push(std::string path);
  void PushListFailure(Failure failure, bool out_of_memory = false);
  void EndList();

  // Scans a waiting log on the calling thread (after Step::kScan).
  void ScanOne();

  // After Step::kDone: stops the workers and waits for them; then the run's
  // failure (throws std::bad_alloc where memory ran out), or the count of
  // skipped logs shown.
  Failure Finish();

 private:
  enum class Stage { kWaiting, kOpening, kScanning, kDone };
  struct Slot;
  class SlotEcho;
  struct Tools;

  static void RunWorker(void* queue);
  void Work();
  Slot* TakeWaiting();
  void ScanCaught(Slot& slot, Tools& tools);
  void Scan(Slot& slot, Tools& tools);
  Failure ScanOpenLog(edge::File& log, const TakeHandler& handler, Tools& tools);
  void FinishDeferred(Slot& slot);
  void MergeIfAtHead(const Slot& slot);
  void MergeReady();
  Failure MergeSlot(Slot& slot);
  Failure EchoSlot(Slot& slot);
  void Fail(Failure failure, bool out_of_memory);
  void StartWorkerIfWanted();
  bool AtHead(const Slot& slot) const { return !window_.empty() && window_.front().get() == &slot; }
  void StopAndJoin();

  RunState& state_;
  ConsoleEcho console_echo_;
  LogEcho log_echo_;
  const unsigned threads_;
  const bool read_ahead_;

  edge::Monitor monitor_;
  // Everything below is guarded by monitor_'s mutex.
  std::deque<std::unique_ptr<Slot>> window_;  // the unmerged logs, oldest first
  size_t waiting_ = 0;                        // of them not taken by a thread yet
  bool list_ended_ = false;
  // A thread writes to the console and the run state: the head's scanner,
  // or the thread merging.
  bool writer_busy_ = false;
  std::atomic<bool> stopping_{false};
  Failure failure_;
  bool out_of_memory_ = false;
  // Results of merged logs, cleared by the thread that takes one for its
  // next log: at most one a thread, with room made for them first.
  std::vector<std::unique_ptr<DeferredLog>> spare_logs_;
  std::vector<std::unique_ptr<edge::Thread>> workers_;
  size_t idle_workers_ = 0;
  bool no_more_workers_ = false;      // the system started no more
  std::unique_ptr<Tools> own_tools_;  // the list thread's
};

}  // namespace airtally
