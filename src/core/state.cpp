/*
 * Keeps one State, built at first use; resetting assigns in place, so references stay valid.
 */
#include "core/state.h"

namespace core {

State& state() {
    static State s;
    return s;
}

void resetState() {
    state() = State();
}

}  // namespace core
