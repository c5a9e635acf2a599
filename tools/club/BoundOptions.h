#pragma once
// The command-line options of zelvano-club that set its bounds against hostile clients.
#include "ClubServer.h"

#include <QCommandLineParser>

namespace BoundOptions {
void add(QCommandLineParser &cli);
// Reads them into *o; an error text (French) for a value that is not right, else empty.
QString read(const QCommandLineParser &cli, ClubServer::Options *o);
}
