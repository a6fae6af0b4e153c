// --pick --copy on X11, where the clipboard's text lives in the program that
// copied it: a part of the program with no window serves it after the pick
// has exited, as the small command-line clipboard tools do.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>

namespace varnel::qt {

// The serving part is this process forked before Qt starts any thread, so
// that it needs no exec and no way in of its own. It waits on a socket for
// the text; given none (the pick was cancelled, or never began), it ends.
// Given the text, it leaves the terminal's session and descriptors, takes
// CLIPBOARD on the X display DISPLAY names, says so, and serves it until
// another program takes the clipboard or the display goes.
class ClipboardServer {
  public:
    // How long the pick waits for the serving part's answer.
    static constexpr std::chrono::seconds kAnswerBound{10};

    // Forks the serving part; a fork that fails shows when serve() is asked.
    ClipboardServer();
    ~ClipboardServer();
    ClipboardServer(const ClipboardServer&) = delete;
    ClipboardServer& operator=(const ClipboardServer&) = delete;

    // Hands the text over and waits for the answer: nothing once the
    // serving part holds the clipboard, or why it does not (then it has
    // ended). Once only.
    std::optional<std::string> serve(const std::string& text, std::chrono::milliseconds bound = kAnswerBound);

  private:
    pid_t server_ = -1; // until it serves on its own
    int socket_ = -1;   // the text goes down it, the answer comes up
};

} // namespace varnel::qt
