#pragma once

#include "framework/interface/popups/UIPopupBase.h"

// Popups that anyone can open and close without a reference. A request reaches every live popup of the class T, and its
// result tells whether there was one. Overrides of the hooks call the base first.
namespace Zentri {

// What both forms of global popup share.
template <class T>
class UIPopupClosable : public UIPopupBase {
public:
    static bool RequestClose() { return onReqClose.Call(); }

    void OnCreate() override { onReqClose.Add({this, &UIPopupBase::Close}); }

    void OnDestroy() override {
        onReqClose.Delete({this, &UIPopupBase::Close});
        UIPopupBase::OnDestroy();
    }

private:
    static inline EventEx::Type<> onReqClose;
};

// The form that is opened with a record of what to show.
template <class T, class TInfo = void>
class UIPopupGlobal : public UIPopupClosable<T> {
public:
    // The last popup that answered, or null.
    static T* RequestOpen(const TInfo& argInfo, const EventEx::On<>& onClose) {
        return onReqOpen.Call(argInfo, onClose);
    }

    using UIPopupBase::Open;
    virtual T* Open(const TInfo& /*argInfo*/, EventEx::On<> onClose) {
        UIPopupBase::Open(std::move(onClose));
        return static_cast<T*>(this);
    }

    void OnCreate() override {
        UIPopupClosable<T>::OnCreate();
        onReqOpen.Add({this, &UIPopupGlobal::Answer});
    }

    void OnDestroy() override {
        onReqOpen.Delete({this, &UIPopupGlobal::Answer});
        UIPopupClosable<T>::OnDestroy();
    }

private:
    T* Answer(const TInfo& info, const EventEx::On<>& onClose) { return Open(info, onClose); }

    static inline EventEx::TypeCheck<T*, TInfo, EventEx::On<>> onReqOpen;
};

// The plain form.
template <class T>
class UIPopupGlobal<T, void> : public UIPopupClosable<T> {
public:
    static bool RequestOpen(const EventEx::On<>& onClose) { return onReqOpen.Call(onClose); }
    // The one created last, or null.
    static T* GetPopup() { return static_cast<T*>(instance.Get()); }

    void OnCreate() override {
        UIPopupClosable<T>::OnCreate();
        instance = this;
        onReqOpen.Add({this, &UIPopupGlobal::Answer});
    }

    void OnDestroy() override {
        if (instance.Get() == this) instance = nullptr;
        onReqOpen.Delete({this, &UIPopupGlobal::Answer});
        UIPopupClosable<T>::OnDestroy();
    }

private:
    void Answer(const EventEx::On<>& onClose) { this->Open(onClose); }

    static inline constinit Engine::Handle<UIPopupBase> instance;
    static inline EventEx::Type<EventEx::On<>> onReqOpen;
};

// A plain global popup that can also be asked with an argument.
template <class T, class TArg>
class UIPopupGlobalArg : public UIPopupGlobal<T> {
public:
    using UIPopupGlobal<T>::RequestOpen;
    static bool RequestOpen(const TArg& arg, const EventEx::On<>& onClose) { return onReqOpenArg.Call(arg, onClose); }

    virtual void OpenArg(const TArg& /*arg*/, EventEx::On<> onClose) { this->Open(std::move(onClose)); }

    void OnCreate() override {
        UIPopupGlobal<T>::OnCreate();
        onReqOpenArg.Add({this, &UIPopupGlobalArg::OpenArg});
    }

    void OnDestroy() override {
        UIPopupGlobal<T>::OnDestroy();
        onReqOpenArg.Delete({this, &UIPopupGlobalArg::OpenArg});
    }

private:
    static inline EventEx::Type<TArg, EventEx::On<>> onReqOpenArg;
};

// And with two.
template <class T, class TArg1, class TArg2>
class UIPopupGlobalArg2 : public UIPopupGlobalArg<T, TArg1> {
    using Base = UIPopupGlobalArg<T, TArg1>;

public:
    using Base::RequestOpen;
    static bool RequestOpen(const TArg1& arg1, const TArg2& arg2, const EventEx::On<>& onClose) {
        return onReqOpenArg2.Call(arg1, arg2, onClose);
    }

    using Base::OpenArg;
    virtual void OpenArg(const TArg1& /*arg1*/, const TArg2& /*arg2*/, EventEx::On<> onClose) {
        this->Open(std::move(onClose));
    }

    void OnCreate() override {
        Base::OnCreate();
        onReqOpenArg2.Add({this, &UIPopupGlobalArg2::Answer});
    }

    void OnDestroy() override {
        Base::OnDestroy();
        onReqOpenArg2.Delete({this, &UIPopupGlobalArg2::Answer});
    }

private:
    void Answer(const TArg1& arg1, const TArg2& arg2, const EventEx::On<>& onClose) { OpenArg(arg1, arg2, onClose); }

    static inline EventEx::Type<TArg1, TArg2, EventEx::On<>> onReqOpenArg2;
};

}  // namespace Zentri
