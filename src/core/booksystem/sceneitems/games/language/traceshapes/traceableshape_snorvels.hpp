// The variant of the traceable shape with a fine pen and blinking points. No book uses it.
#pragma once

#include "core/booksystem/sceneitems/games/language/traceshapes/traceableshape.hpp"

namespace daybook::language {

inline constexpr TraceStyle kSnorvelsStyle{.beckon = TraceStyle::Beckon::Blink,
                                           .turnsPoints = false,
                                           .inkWidth = 20,
                                           .startsTracing = true,
                                           .skipsUntouchedPoint = true,
                                           .editButtonSize = {30, 30},
                                           .nextPathButton = {550, 300},
                                           .finishButton = {550, 250}};

} // namespace daybook::language
