#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace Loomkit {

// An event handler: a callable taking (sender, arguments). Two handlers are equal when
// they are bound to the same target and the same method:
//   EventHandler<A>::Bind<&Shop::OnGoodsChange>(this)   member function, target = this
//   EventHandler<A>::Bind<&OnGoodsChange>()             free function, no target
//   EventHandler<A>::Bind(ownerToken, lambda)           any callable; the owner token (any
//                                                       address the caller owns) stands for
//                                                       the target and the method
// A member or free function may take the base arguments or a class derived from them;
// the event id guarantees the class. Calling a bound function costs one indirect call.
template <class TArgs>
class EventHandler {
public:
    using Function = std::function<void(void* sender, TArgs& e)>;

    EventHandler() = default;

    template <auto Method, class C>
    static EventHandler Bind(C* target) {
        static_assert(std::is_member_function_pointer_v<decltype(Method)>,
                      "Bind<&Class::Method>(object)");
        return EventHandler(const_cast<void*>(static_cast<const void*>(target)),
                            &InvokeMember<Method, C>, nullptr);
    }

    template <auto FreeFunction>
    static EventHandler Bind() {
        return EventHandler(nullptr, &InvokeFree<FreeFunction>, nullptr);
    }

    static EventHandler Bind(const void* ownerToken, Function function) {
        return EventHandler(const_cast<void*>(ownerToken), &InvokeFunction,
                            function ? std::make_shared<Function>(std::move(function)) : nullptr);
    }

    explicit operator bool() const {
        return m_Invoker != nullptr && (m_Invoker != &InvokeFunction || m_Function);
    }

    // Safe even if the call unsubscribes this very handler.
    void operator()(void* sender, TArgs& e) const {
        if (m_Function) {
            std::shared_ptr<Function> keep = m_Function;
            (*keep)(sender, e);
        } else {
            m_Invoker(*this, sender, e);
        }
    }

    bool operator==(const EventHandler& other) const {
        return m_Target == other.m_Target && m_Invoker == other.m_Invoker;
    }

    const void* Target() const { return m_Target; }

private:
    using Invoker = void (*)(const EventHandler& self, void* sender, TArgs& e);

    EventHandler(void* target, Invoker invoker, std::shared_ptr<Function> function)
        : m_Target(target), m_Invoker(invoker), m_Function(std::move(function)) {}

    template <class Callable>
    struct ArgsOf;
    template <class C, class A>
    struct ArgsOf<void (C::*)(void*, A&)> {
        using type = A;
    };
    template <class A>
    struct ArgsOf<void (*)(void*, A&)> {
        using type = A;
    };

    template <auto Method, class C>
    static void InvokeMember(const EventHandler& self, void* sender, TArgs& e) {
        using A = typename ArgsOf<decltype(Method)>::type;
        static_assert(std::is_base_of_v<TArgs, A>, "the handler takes the event's arguments class");
        (static_cast<C*>(self.m_Target)->*Method)(sender, static_cast<A&>(e));
    }

    template <auto FreeFunction>
    static void InvokeFree(const EventHandler&, void* sender, TArgs& e) {
        using A = typename ArgsOf<decltype(FreeFunction)>::type;
        static_assert(std::is_base_of_v<TArgs, A>, "the handler takes the event's arguments class");
        FreeFunction(sender, static_cast<A&>(e));
    }

    static void InvokeFunction(const EventHandler& self, void* sender, TArgs& e) {
        (*self.m_Function)(sender, e);
    }

    void* m_Target = nullptr;
    Invoker m_Invoker = nullptr;
    std::shared_ptr<Function> m_Function;
};

}  // namespace Loomkit
