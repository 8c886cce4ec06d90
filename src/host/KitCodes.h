/*
 * Names the whole numbers that kits answer with after an account action, a payment or a share; the
 * values are fixed, so a new name must not shift the others.
 */
#pragma once

/// The numbers with which the publisher kits answer.
namespace korvane {

enum class UserActionCode {
    InitSuccess = 0,
    InitFail = 1,
    LoginSuccess = 2,
    LoginNetworkError = 3,
    LoginNoNeed = 4,
    LoginFail = 5,
    LoginCancel = 6,
    LogoutSuccess = 7,
    LogoutFail = 8,
    ExitPage = 12,
    AccountSwitchSuccess = 15,
    AccountSwitchFail = 16,
};

enum class PayResultCode {
    kPaySuccess = 0,
    kPayFail = 1,
    kPayCancel = 2,
    kPayNetworkError = 3,
    kPayProductionInforIncomplete = 4,
    kPayInitSuccess = 5,
    kPayInitFail = 6,
    kPayNowPaying = 7,
    kPayRechargeSuccess = 8,
    kPayExtension = 30000,
};

// An int, since a share listener takes a bare code.
inline constexpr int kShareSuccess = 0;
inline constexpr int kToolBarMiddleLeft = 3;

}  // namespace korvane
