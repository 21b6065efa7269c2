// The event bus: notifications, late subscription and requests, all keyed by a message's exact type.
//
// A listener is anything callable with a `const T&` or with nothing, or a method of its owner:
//
//     mediator.Listen<AdPaid>(*this, &Reporter::OnAdPaid);
//     mediator.Listen<OnApplicationQuit>(*this, [this] { Flush(); });
//
// Listeners and responders end with their owner. Nothing is caught: what one throws reaches the caller.
// Only `SendFromMainThread` may be called from another thread.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <string>

#include "core/bus/Answers.h"
#include "core/bus/IHistoryTracker.h"
#include "engine/async/Task.h"

namespace zezavedi {

class IMediator : public IHistoryTracker {
public:
    /// Listeners are called in the order added. A change during a send counts from the next one.
    template <class T, class Self, class Callback>
    void Listen(Self& owner, Callback action) {
        AddListener(MessageTypeOf<T>, owner, ToListener<T>(owner, std::move(action)));
    }

    /// Subscribes each of these one-message methods of an interface.
    template <class Interface, class... Messages>
    void ListenFrom(const Owner& owner, std::type_identity_t<Interface>& instance,
                    void (Interface::*... methods)(Messages)) {
        static_assert(std::is_abstract_v<Interface>,
                      "Generic type must be an interface. Specify the interface as the generic parameter.");
        (AddListener(MessageTypeOf<std::decay_t<Messages>>, owner,
                     ToListener<std::decay_t<Messages>>(instance, methods)),
         ...);
    }

    /// Calls the action with the last recorded message; only if there is none does it subscribe.
    template <class T, class Self, class Callback>
    void InvokeOrListen(Self& owner, Callback action) {
        Listener listener = ToListener<T>(owner, std::move(action));
        if (!InvokeWithLast(MessageTypeOf<T>, listener)) {
            AddListener(MessageTypeOf<T>, owner, std::move(listener));
        }
    }

    /// Calls the action with the last recorded message, if there is one, and subscribes it.
    template <class T, class Self, class Callback>
    void InvokeAndListen(Self& owner, Callback action) {
        Listener listener = ToListener<T>(owner, std::move(action));
        InvokeWithLast(MessageTypeOf<T>, listener);
        AddListener(MessageTypeOf<T>, owner, std::move(listener));
    }

    /// Calls the action with every recorded message, oldest first, and subscribes it.
    template <class T, class Self, class Callback>
    void ReadHistoryAndListen(Self& owner, Callback action) {
        Listener listener = ToListener<T>(owner, std::move(action));
        InvokeWithAll(MessageTypeOf<T>, listener);
        AddListener(MessageTypeOf<T>, owner, std::move(listener));
    }

    /// Removes the owner's latest listener of this type.
    template <class T>
    void Unlisten(const Owner& owner) {
        RemoveListener(MessageTypeOf<T>, owner);
    }

    /// Calls the listeners and then records the message.
    template <class T>
    void Send(T message) {
        Dispatch(MessageTypeOf<T>, &message);
        RecordMessage(std::move(message));
    }

    /// Sends in a later "posted work" stage, never inside the call.
    template <class T>
    void SendFromMainThread(T message) {
        Post([this, message = std::move(message)] { Send(message); });
    }

    /// Send the messages of the same names.
    void LogCrashlytics(std::string message);
    void LogException(std::exception_ptr exception);
    template <std::derived_from<std::exception> Exception>
    void LogException(const Exception& exception) {
        LogException(std::make_exception_ptr(exception));
    }

    /// Replaces the type's one responder.
    template <class T, class Callback>
    void RegisterResponse(const Owner& owner, Callback respond) {
        SetResponder(MessageTypeOf<T>, owner, ToResponder<T>(std::move(respond)));
    }

    /// False, and nothing changes, when the type has a responder already.
    template <class T, class Callback>
    bool TryRegisterResponse(const Owner& owner, Callback respond) {
        if (ResponderOf(MessageTypeOf<T>)) {
            return false;
        }
        RegisterResponse<T>(owner, std::move(respond));
        return true;
    }

    template <class T>
    std::optional<T> TryRequest() const {
        std::optional<T> answer;
        if (const Responder respond = ResponderOf(MessageTypeOf<T>)) {
            respond(&answer);
        }
        return answer;
    }

    /// Waits, without a limit, until the type has a responder.
    template <class T>
    Task<T> Request() const {
        const Task<> registered = WaitForResponder(MessageTypeOf<T>);
        co_await registered;
        co_return TryRequest<T>().value();
    }

    /// The answers of the type's multi-responders, in the order registered.
    template <class T>
    Answers<T> RequestAll() const {
        return Answers<T>([this] { return MultiRespondersOf(MessageTypeOf<T>); });
    }

    /// The types that have a listener, and those that have a single responder.
    virtual std::vector<const MessageType*> Listeners() const = 0;
    virtual std::vector<const MessageType*> Requesters() const = 0;

protected:
    using Listener = std::function<void(const void* message)>;
    using Responder = MessageResponder;

    template <class T, class Callback>
    static Responder ToResponder(Callback respond) {
        return [respond = std::move(respond)](void* answer) {
            static_cast<std::optional<T>*>(answer)->emplace(respond());
        };
    }

    virtual void AddListener(const MessageType& type, const Owner& owner, Listener listener) = 0;
    virtual void RemoveListener(const MessageType& type, const Owner& owner) = 0;
    virtual void Dispatch(const MessageType& type, const void* message) = 0;
    virtual void Post(Action send) = 0;
    virtual void SetResponder(const MessageType& type, const Owner& owner, Responder responder) = 0;
    virtual Responder ResponderOf(const MessageType& type) const = 0;
    virtual Task<> WaitForResponder(const MessageType& type) const = 0;
    /// One whose owner has ended gives no answer.
    virtual std::vector<Responder> MultiRespondersOf(const MessageType& type) const = 0;

private:
    template <class T, class Self, class Callback>
    static Listener ToListener([[maybe_unused]] Self& self, Callback action) {
        if constexpr (std::is_member_function_pointer_v<Callback>) {
            return [&self, action]([[maybe_unused]] const void* message) {
                if constexpr (std::is_invocable_v<Callback, Self&>) {
                    (self.*action)();
                } else {
                    (self.*action)(*static_cast<const T*>(message));
                }
            };
        } else {
            return [action = std::move(action)]([[maybe_unused]] const void* message) {
                if constexpr (std::is_invocable_v<Callback, const T&>) {
                    action(*static_cast<const T*>(message));
                } else {
                    action();
                }
            };
        }
    }

    bool InvokeWithLast(const MessageType& type, const Listener& listener) const;
    void InvokeWithAll(const MessageType& type, const Listener& listener) const;
};
ZZ_NAMED(IMediator);

}  // namespace zezavedi
