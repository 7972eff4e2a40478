// A plain function called with a small bound value (a member pointer, an index) ahead of its
// arguments. It stands in for std::function where the callables are member pointers: one
// function per bound type serves every member, where std::function makes its type-erasure code
// for each callable (a kind's fields and collision handlers were a thousand of them in the
// download). A call is one indirect call, as with std::function.
#pragma once

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <utility>

namespace rt {

template <class Sig> class BoundCall;

template <class R, class... Args> class BoundCall<R(Args...)> {
public:
    // Holds the bound value; two pointers fit a member function pointer on the usual ABIs.
    class Bound {
    public:
        template <class B> B as() const {
            B b;
            std::memcpy(&b, m_bytes, sizeof b);
            return b;
        }

    private:
        friend class BoundCall;
        alignas(void*) unsigned char m_bytes[2 * sizeof(void*)] = {};
    };
    using Fn = R (*)(const Bound&, Args...);

    BoundCall() = default;
    BoundCall(std::nullptr_t) {}
    // `fn` reads `bound` back with Bound::as<B>().
    template <class B> BoundCall(Fn fn, B bound) : m_fn(fn) {
        static_assert(std::is_trivially_copyable_v<B> && sizeof(B) <= sizeof(Bound::m_bytes),
                      "a bound value is small and trivially copyable");
        std::memcpy(m_bound.m_bytes, &bound, sizeof bound);
    }

    explicit operator bool() const { return m_fn != nullptr; }
    R operator()(Args... args) const { return m_fn(m_bound, std::forward<Args>(args)...); }

private:
    Fn m_fn = nullptr;
    Bound m_bound;
};

}  // namespace rt
