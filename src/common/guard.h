#pragma once

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <tuple>
#include <utility>

// Every event handler of the module runs inside this guard: an exception that escapes a handler goes to the
// module's error handler (the error window once the host has synchronised the module) and never into Qt.

namespace vemra {

using ErrorHandler = std::function<void(std::exception_ptr)>;

// Installs the module's handler (the entry installs a message box at load and the error window at DBSync); an
// empty handler restores the default one, which writes the message to the log. This layer shows no window.
void setErrorHandler(ErrorHandler handler);
// The operator's message of an exception ("Erro desconhecido." for one that is not an error of the module).
QString errorMessage(std::exception_ptr error);
// Sends an exception to the current handler. Never throws.
void handleException(std::exception_ptr error) noexcept;

template <class F>
void guarded(F&& work) noexcept {
    try {
        std::forward<F>(work)();
    } catch (...) {
        handleException(std::current_exception());
    }
}

namespace detail {

// Calls `f` with the longest prefix of `args` it accepts (a handler may ignore a signal's arguments).
template <class F, class Tuple, std::size_t... I>
void callPrefix(F& f, Tuple& args, std::index_sequence<I...>) {
    f(std::get<I>(args)...);
}

template <class F, class Tuple, std::size_t N = std::tuple_size_v<Tuple>>
void callAccepted(F& f, Tuple& args) {
    if constexpr (N == 0) {
        f();
    } else if constexpr ([]<std::size_t... I>(std::index_sequence<I...>) {
                             return std::is_invocable_v<F&, std::tuple_element_t<I, Tuple>&...>;
                         }(std::make_index_sequence<N>())) {
        callPrefix(f, args, std::make_index_sequence<N>());
    } else {
        callAccepted<F, Tuple, N - 1>(f, args);
    }
}

}  // namespace detail

// QObject::connect with the handler inside the guard.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection on(Sender* sender, Signal signal, const QObject* context, Handler handler,
                           Qt::ConnectionType type = Qt::AutoConnection) {
    return QObject::connect(
        sender, signal, context,
        [handler = std::move(handler)](auto... args) mutable {
            guarded([&] {
                auto tuple = std::forward_as_tuple(args...);
                detail::callAccepted(handler, tuple);
            });
        },
        type);
}

}  // namespace vemra
