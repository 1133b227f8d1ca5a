// Thrown when an area tag cannot be read. The host reports it and undoes the command.
#pragma once

#include <exception>

class CZELException : public std::exception {};
