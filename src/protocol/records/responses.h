#pragma once

// Every record that the servers send. Each holds the "data" member of its message.

#include "protocol/records/card_records.h"
#include "protocol/records/points_round_records.h"
#include "protocol/records/points_seating_records.h"
#include "protocol/records/pool_result_records.h"
#include "protocol/records/pool_round_records.h"
#include "protocol/records/pool_seating_records.h"
#include "protocol/records/table_records.h"
