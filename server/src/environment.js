// Settings that the libraries take only from the environment; imported before any of them.

// Parse Server would otherwise make a folder of log files as soon as it is loaded.
process.env.PARSE_SERVER_LOGS_FOLDER = 'null';
// The app's queries hold dates without a zone, which PostgreSQL reads in the zone of the connection.
// A scan of a large table starts at its beginning, not where another scan of it is, so that a read that stops after
// its first rows (as a search does) finds the same rows at every call.
process.env.PGOPTIONS = `${process.env.PGOPTIONS ?? ''} -c timezone=UTC -c synchronize_seqscans=off`.trim();
