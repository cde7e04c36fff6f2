/*
 * Holds the single State, built on first use and reset in place.
 */
#include "shell/state.h"

namespace shell {

State& state() {
    static State s;
    return s;
}

void resetState() {
    state() = State();
}

}  // namespace shell
