/*
 * Turns a failed listen() of a QTcpServer into one French sentence naming port and address, the
 * reason chosen from serverError(); it reads only that error, so it means something only after
 * listen() has returned false.
 */
#pragma once
// Why a server could not listen, in French and naming the port: Qt's own error strings
// are English and do not say which port is taken.
#include <QHostAddress>
#include <QString>
#include <QTcpServer>

inline QString listenErrorText(const QTcpServer &server, const QHostAddress &address, quint16 port)
{
    // The port is the one asked for, so with port 0 the text says 0, not a port the system chose.
    const QString where = QString::number(port);
    const QString host = address.toString();
    QString why;
    switch (server.serverError()) {
    case QAbstractSocket::AddressInUseError:
        why = QStringLiteral("le port ") + where + QStringLiteral(" est déjà pris par un autre programme");
        break;
    case QAbstractSocket::SocketAccessError:
        why = QStringLiteral("accès au port ") + where
            + QStringLiteral(" refusé (sous 1024, un port demande les droits d'administrateur)");
        break;
    case QAbstractSocket::SocketAddressNotAvailableError:
        why = QStringLiteral("l'adresse ") + host + QStringLiteral(" n'appartient pas à cette machine");
        break;
    case QAbstractSocket::UnsupportedSocketOperationError:
        why = QStringLiteral("adresse ") + host + QStringLiteral(" non prise en charge par le système");
        break;
    case QAbstractSocket::SocketResourceError:
        why = QStringLiteral("ressources du système épuisées (trop de fichiers ouverts ?)");
        break;
    default:
        why = QStringLiteral("erreur du système n° ") + QString::number(int(server.serverError()));
        break;
    }
    return QStringLiteral("impossible d'écouter sur le port ") + where + QStringLiteral(" (adresse ")
        + host + QStringLiteral(") : ") + why;
}
