#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class IAPTransactionClickParameters : public EventParameters {
public:
    BRANTEL_TEXT_SETTER(ProductID, "product_id")
    BRANTEL_TEXT_SETTER(ProductType, "product_type")
    BRANTEL_TEXT_SETTER(SalesID, "sales_id")
    BRANTEL_TEXT_SETTER(SalesType, "sales_type")
    BRANTEL_FLOAT_SETTER(LocalCurrencyValue, "value_local")
    BRANTEL_TEXT_SETTER(CurrencyCode, "currency")
};

class IAPTransactionParameters : public EventParameters {
public:
    BRANTEL_INT_SETTER(IAPStatus, "iap_status")
    BRANTEL_TEXT_SETTER(ProductID, "product_id")
    BRANTEL_TEXT_SETTER(ProductType, "product_type")
    BRANTEL_TEXT_SETTER(SalesID, "sales_id")
    BRANTEL_TEXT_SETTER(SalesType, "sales_type")
    BRANTEL_INT_SETTER(InternalErrorCode, "internal_error_code")
    BRANTEL_FLOAT_SETTER(LocalCurrencyValue, "value_local")
    BRANTEL_TEXT_SETTER(CurrencyCode, "currency")
    BRANTEL_TEXT_SETTER(TransactionID, "transaction_id")
};

}  // namespace Brantel::Analytics
