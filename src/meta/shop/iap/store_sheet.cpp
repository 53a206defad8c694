/*
 * Shows the purchase confirmation window and returns the player's choice to the store as a task.
 * The store calls a static function, which finds the live sheet, opens it and waits until an
 * answer completes the task. One request is open at a time.
 */
#include "meta/shop/iap/store_sheet.h"

#include "core/localization/localized_texts.h"
#include "meta/shop/iap/iap_purchases_implementation.h"
#include "meta/shop/products/product_data.h"
#include "platform/base/describe.h"
#include "platform/canvas/text/text_label.h"
#include "platform/scene/scene_object.h"
#include "ui/translate.h"

namespace Brantel::Vovezur {

DESCRIBE(StoreSheet) {
    FIELD(_window);
    FIELD(_productName);
    FIELD(_priceText);
    METHOD(Confirm);
    METHOD(Cancel);
}

void StoreSheet::OnCreated() {
    _instance = this;
    _window->SetActive(false);
    StoreService::SetSheet(&StoreSheet::AskPlayer);
}

void StoreSheet::OnDestroyed() {
    // Completes a request still waiting with false; its caller would otherwise wait forever.
    Answer(false);
    StoreService::SetSheet(nullptr);
    if (_instance.Get() == this) _instance = nullptr;
}

Task<bool> StoreSheet::AskPlayer(StoreSheetRequest request) {
    const Ref<StoreSheet> sheet = _instance;
    // Without a sheet in the scene the purchase counts as declined.
    if (!sheet) co_return false;
    sheet->Open(request);
    co_return co_await sheet->_answer->GetTask();
}

void StoreSheet::Open(const StoreSheetRequest& request) {
    Answer(false);  // A sheet that still waits is cancelled.
    _answer.emplace();
    const Shared<ProductData> product = AbstractIAPPurchasesImplementation::GetProductDataByIAPId(request.productId);
    const std::string nameKey = product ? product->Name : std::string();
    // Shows the store id when no game product matches it.
    _productName->SetText([nameKey, id = request.productId] { return nameKey.empty() ? id : Translate(nameKey); });
    _priceText->SetText(request.priceText);
    _window->SetActive(true);
}

void StoreSheet::Answer(bool confirmed) {
    if (_window) _window->SetActive(false);
    if (!_answer) return;
    // The member is cleared before the result is set, so code resumed by the result can open a new
    // request without losing it.
    const TaskCompletionSource<bool> answer = *_answer;
    _answer.reset();
    answer.TrySetResult(confirmed);
}

}  // namespace Brantel::Vovezur
