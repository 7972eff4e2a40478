// Game code reaches the runtime through runtime/runtime.h; the platform seam
// (rt::Backend, runtime/backend.h) stays out of what that header brings in.
#include "runtime/runtime.h"

#include <type_traits>

namespace {

template <class T> concept defined = requires { sizeof(T); };

static_assert(!defined<rt::Backend>, "runtime/runtime.h brings in the backend seam");
// The operating system the game asks about comes with it (runtime/system.h).
static_assert(std::is_enum_v<rt::OsKind>);

}  // namespace
