#pragma once
// What the shortcut list's entries show of their paths, asked of the machine on a worker thread: a path
// on a share that does not answer keeps the worker waiting, never the windows. The paths are looked at in
// the list's order, and the interface thread takes what was found, in that order, when it has time.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "panel/ShortcutListEntry.h"

namespace vandrel::panel {

// What an entry shows of its path.
struct PathLook {
  PathKind kind = PathKind::Pending;
  int picture = -1;  // the shell's picture of a file or folder, as the windows number them; -1: none
  bool operator==(const PathLook&) const = default;
};

class PathProbes {
 public:
  // Runs on the worker thread, which may outlive this object: it owns or shares whatever it uses. What it
  // raises reads as a missing target.
  using LookAt = std::function<PathLook(const std::string& path)>;

  explicit PathProbes(LookAt lookAt) : state_(std::make_shared<State>(std::move(lookAt))) {}
  // Waits for the path being looked at, if any, for as long as kLetGo: a worker that waits on a share
  // longer than that is left to end alone, so that it never holds up the program's end.
  ~PathProbes();
  static constexpr std::chrono::seconds kLetGo{2};
  PathProbes(const PathProbes&) = delete;
  PathProbes& operator=(const PathProbes&) = delete;

  // Looks at the path of each text (its first line, up to a CR) from the first on, as the texts are
  // published; what an earlier start had not handed out is dropped. `texts` is the caller's, and stays
  // where it is until the next start or stop.
  void start(const std::string* texts);
  // The texts before `count` are built and stay as they are; `last`: no more will be.
  void publish(std::size_t count, bool last);
  // Drops the work of the last start: the texts are not read again.
  void stop();
  // What was found since the last take, for the texts after those taken before.
  std::vector<PathLook> take();
  // Every text of the last start has been published, looked at and taken.
  bool done() const;

 private:
  // Shared with the worker, which may outlive this object.
  struct State {
    explicit State(LookAt look) : lookAt(std::move(look)) {}
    const LookAt lookAt;
    std::mutex mutex;
    std::condition_variable changed;
    const std::string* texts = nullptr;
    std::size_t published = 0;
    bool last = true;       // no text will be published after those
    std::size_t next = 0;   // the next text to look at
    std::size_t taken = 0;  // texts whose looks were taken
    std::vector<PathLook> found;
    std::size_t generation = 0;  // of the last start: a look at an earlier one's path is dropped
    bool quit = false;
    bool ended = false;  // the worker has returned
    // Under the lock: the work of the last start dropped, `texts` looked at from the first on.
    void restart(const std::string* from, bool allPublished) {
      texts = from;
      published = next = taken = 0;
      last = allPublished;
      found.clear();
      ++generation;
    }
  };
  static void Run(const std::shared_ptr<State>& state);

  std::shared_ptr<State> state_;
  std::thread worker_;  // started with the first texts
};

}  // namespace vandrel::panel
