#pragma once

#include "libs/analytics/event_parameters.h"
#include "libs/analytics/parameter_accessors.h"

namespace Brantel::Analytics {

class IAPTransactionClickParameters : public EventParameters {
public:
    BRANTEL_TEXT_PARAMETER(ProductID, "product_id")
    BRANTEL_TEXT_PARAMETER(ProductType, "product_type")
    BRANTEL_TEXT_PARAMETER(SalesID, "sales_id")
    BRANTEL_TEXT_PARAMETER(SalesType, "sales_type")
    BRANTEL_FLOAT_PARAMETER(LocalCurrencyValue, "value_local")
    BRANTEL_TEXT_PARAMETER(CurrencyCode, "currency")
};

class IAPTransactionParameters : public EventParameters {
public:
    BRANTEL_INT_PARAMETER(IAPStatus, "iap_status")
    BRANTEL_TEXT_PARAMETER(ProductID, "product_id")
    BRANTEL_TEXT_PARAMETER(ProductType, "product_type")
    BRANTEL_TEXT_PARAMETER(SalesID, "sales_id")
    BRANTEL_TEXT_PARAMETER(SalesType, "sales_type")
    BRANTEL_INT_PARAMETER(InternalErrorCode, "internal_error_code")
    BRANTEL_FLOAT_PARAMETER(LocalCurrencyValue, "value_local")
    BRANTEL_TEXT_PARAMETER(CurrencyCode, "currency")
    BRANTEL_TEXT_PARAMETER(TransactionID, "transaction_id")
};

}  // namespace Brantel::Analytics
