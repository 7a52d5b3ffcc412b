// store_server.js FOLDER: s3rver on a free port, until its input ends.
const S3rver = require('s3rver');

new S3rver({ address: '127.0.0.1', port: 0, directory: process.argv[2], silent: true, vhostBuckets: false })
  .run()
  .then(({ port }) => console.log(JSON.stringify({ port })));
process.stdin.on('end', () => process.exit()).resume();
