#pragma once

#include <functional>

// Runs `trabalho` on the user-interface thread and waits for it (at once when already there). Windows may
// only be made there; the label worker shows its messages through this. An exception of the work is
// rethrown in the calling thread.
void naThreadDaTela(const std::function<void()>& trabalho);
